/*
 * Checks how layer settings are read from a JSON file, which settings are refused, and that a
 * layer configured from a folder alone can save and reload.
 */
#include "platform/savefile/tests/SaveFileFixture.h"

#include <cstring>

namespace SaveFileTests {
namespace {

using LayerSettingsTest = SaveFileFixture;

TEST_F(LayerSettingsTest, TheCompiledSettingsFileGivesAPasswordAndTheDefaultFile) {
    const auto loaded =
        SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), base);
    EXPECT_FALSE(loaded.password.empty());
    EXPECT_EQ(loaded.defaultFile, "SaveFile.data");
    EXPECT_EQ(loaded.baseFolder, base);
    EXPECT_GE(loaded.kdfIterations, 100000u);
}

TEST_F(LayerSettingsTest, BrokenSettingsAreRefused) {
    EXPECT_THROW(SaveFile::LayerSettings::FromFile(base / "absent.json", base), std::runtime_error);
    // A missing or empty password, text that is not JSON and a member of the wrong type end in the
    // same std::runtime_error as an absent file.
    const std::pair<const char*, const char*> cases[] = {
        {"no-password.json", R"({"defaultFile": "a"})"},
        {"empty-password.json", R"({"password": ""})"},
        {"not-json.json", "password"},
        {"wrong-type.json", R"({"password": "p", "fsync": "yes"})"},
    };
    for (const auto& [name, text] : cases) {
        WriteBytes(base / name, std::vector<std::uint8_t>(text, text + std::strlen(text)));
        EXPECT_THROW(SaveFile::LayerSettings::FromFile(base / name, base), std::runtime_error) << name;
    }
    // Settings changed in code do not pass through FromFile again, so Configure has to refuse them
    // itself. Each copy breaks one field of the working fixture settings, which ties the throw to
    // that field.
    SaveFile::LayerSettings noFolder = settings;
    noFolder.baseFolder.clear();
    EXPECT_THROW(SaveFile::Configure(noFolder), std::logic_error);
    SaveFile::LayerSettings noRounds = settings;
    noRounds.kdfIterations = 0;
    EXPECT_THROW(SaveFile::Configure(noRounds), std::logic_error);
}

TEST_F(LayerSettingsTest, ConfiguringFromTheBaseFolderUsesTheSettingsFile) {
    SaveFile::Configure(base);
    EXPECT_EQ(SaveFile::layerSettings().baseFolder, base);
    SaveFile::Save("a", 1);
    // Restart puts the fixture's own settings in place, so the value is read from disk under a
    // second configuration.
    Restart();
    EXPECT_EQ(SaveFile::Load("a", 0), 1);
}

} // namespace
} // namespace SaveFileTests
