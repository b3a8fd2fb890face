#pragma once

#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"
#include "platform/savefile/SaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace SaveFileTests {

// A fresh base folder per test, the layer configured on it with the real settings file (fewer key
// rounds, to keep the suite quick) and without fsync unless a test asks for it.
class SaveFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-savefile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        settings = SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), base);
        settings.kdfIterations = 1000;
        settings.fsync = false;
        SaveFile::Configure(settings);
    }

    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }

    // What a new run of the game sees: everything is read from disk again.
    void Restart() { SaveFile::Configure(settings); }

    std::filesystem::path PathOf(const std::string& relative) const { return base / relative; }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A file of the first format (one record filling the file) holding the entries.
    void WriteFirstFormatFile(const std::filesystem::path& file,
                              const SaveFile::Document::Entries& entries) const {
        const SaveFile::Envelope::Key key =
            SaveFile::Envelope::NewKey(settings.password, settings.kdfIterations);
        WriteBytes(file, SaveFile::Envelope::Seal(SaveFile::Document::Serialize(entries), key));
    }

    static SaveFile::Document::Entry IntEntry(int value) { return {"int", value}; }

    // The format version in a file's header.
    static int VersionOf(const std::filesystem::path& file) {
        const std::vector<std::uint8_t> bytes = ReadBytes(file);
        return bytes.size() < 6 ? -1 : bytes[4] | (bytes[5] << 8);
    }

    // Files beside `file` whose names start with its name followed by `marker`.
    std::vector<std::filesystem::path> FilesBeside(const std::filesystem::path& file,
                                                   const std::string& marker) const {
        std::vector<std::filesystem::path> found;
        const std::string prefix = file.filename().string() + marker;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    std::filesystem::path base;
    SaveFile::LayerSettings settings;
};

} // namespace SaveFileTests
