#include "platform/savefile/tests/SaveFileFixture.h"

namespace SaveFileTests {
namespace {

using ReviewDurabilityTest = SaveFileFixture;
using Bytes = std::vector<std::uint8_t>;

// A damaged file is restored from its last good copy; the restored values must survive a run that
// ends before anything else is saved, and the writes after that must not discard them.
TEST_F(ReviewDurabilityTest, AFileRestoredFromItsLastGoodCopyStaysRestoredInTheNextRun) {
    SaveFile::Save("coins", 10);
    SaveFile::Save("level", 3); // the previous copy holds coins only
    const std::filesystem::path file = PathOf("SaveFile.data");
    WriteBytes(file, Bytes(90, 7));

    Restart();
    ASSERT_EQ(SaveFile::Load("coins", 0), 10);
    // The run ends here (quit or crash) without another save.
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    SaveFile::Save("level", 5);
    SaveFile::Save("level", 6);
    Restart();
    EXPECT_EQ(SaveFile::Load("coins", 0), 10);
    EXPECT_EQ(SaveFile::Load("level", 0), 6);
}

} // namespace
} // namespace SaveFileTests
