/*
 * Goes through the seed folder of the source tree and splits its files by whether an envelope
 * header can be read from them. Those with a header are opened with a key derived from their own
 * salt and rounds and then parsed; the rest go to the parser as plain text and must not make it
 * throw.
 */
#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The fuzzer's seeds must stay readable by the decoder, or the fuzzer starts from noise.
TEST(SaveFileFuzzCorpus, SealedSeedsOpenAndParse) {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path corpus = std::filesystem::path(source) / "platform/savefile/fuzz/corpus";
    int sealed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        std::string error;
        const auto header = SaveFile::Envelope::ReadHeader(bytes, error);
        if (!header) {
            EXPECT_NO_THROW(SaveFile::Document::Parse(std::string(bytes.begin(), bytes.end())))
                << entry.path().filename();
            continue;
        }
        ++sealed;
        const auto key =
            SaveFile::Envelope::DeriveKey("fuzz-corpus-password", header->salt, header->iterations);
        const auto text = SaveFile::Envelope::Open(bytes, key, error);
        ASSERT_TRUE(text.has_value()) << entry.path().filename() << ": " << error;
        EXPECT_FALSE(SaveFile::Document::Parse(*text).empty());
    }
    // A folder holding plain documents alone would get through the loop without opening an
    // envelope, so one sealed seed is required.
    EXPECT_GT(sealed, 0);
}

} // namespace
