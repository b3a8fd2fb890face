/*
 * Checks how a version text is split into three numbers, how two such texts are ordered, and how
 * the application's own version is kept. The ordering results follow from the numbers the parser
 * leaves behind, including those of texts it fails on. The last test changes the application's
 * version after the first read to show that the stored one stays.
 */
#include "foundation/tools/AppVersion.h"

#include "platform/engine/app/Application.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Misc::AppVersion;

TEST(AppVersionParse, ReadsThreeNumbersAndLogsTheFirstFailure) {
    struct Case {
        const char* text;
        int major;
        int minor;
        int build;
        bool parsed;
        const char* error; // nullptr: nothing logged
    };
    // Parsing runs left to right and stops at the first failure. A part that is absent gives -1, a
    // part that is present but unreadable or too large for an int gives 0, and the parts after it
    // stay -1: "1.x.3" gives 1, 0, -1. Spaces around a number and a leading sign are accepted, and
    // a fourth part is ignored.
    const Case cases[] = {
        {"1.2.3", 1, 2, 3, true, nullptr},
        {"1.2.3.4", 1, 2, 3, true, nullptr},
        {" 10 . +20 .-3", 10, 20, -3, true, nullptr},
        {"1.2", 1, 2, -1, false, "Can't parse _build_ version number"},
        {"1.x.3", 1, 0, -1, false, "Can't parse _minor_ version number"},
        {"v1.2.3", 0, -1, -1, false, "Can't parse _major_ version number"},
        {"", 0, -1, -1, false, "Can't parse _major_ version number"},
        {"1..3", 1, 0, -1, false, "Can't parse _minor_ version number"},
        {"1.2.3b", 1, 2, 0, false, "Can't parse _build_ version number"},
        {"1.2.99999999999", 1, 2, 0, false, "Can't parse _build_ version number"},
        {"7", 7, -1, -1, false, "Can't parse _minor_ version number"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the single expected entry belongs to this text.
        Log::Capture log;
        // No case expects 42, so an output the parser leaves unwritten is noticed.
        int major = 42;
        int minor = 42;
        int build = 42;
        EXPECT_EQ(AppVersion::ParseVersion(c.text, major, minor, build), c.parsed) << c.text;
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(build, c.build) << c.text;
        if (c.error == nullptr) {
            EXPECT_TRUE(log.entries().empty()) << c.text;
        } else {
            ASSERT_EQ(log.entries().size(), 1u) << c.text;
            EXPECT_EQ(log.entries()[0].level, Log::Level::Error);
            EXPECT_EQ(log.entries()[0].message, c.error) << c.text;
        }
    }
}

TEST(AppVersionCompare, ComparesNumbersInOrder) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers, so 1.10.0 is above 1.9.5. "1.2" is below "1.2.0" because its
    // absent build is -1 against 0, and "1.x.0" is below "1.0.0" for the same reason.
    const Case cases[] = {
        {"1.10.0", "1.9.5", AppVersion::HIGHER},  {"1.9.5", "1.10.0", AppVersion::LOWER},
        {"2.0.0", "2.0.0", AppVersion::EQUAL},    {"1.2", "1.2.0", AppVersion::LOWER},
        {"2.0.0", "1.99.99", AppVersion::HIGHER}, {"1.2.3.9", "1.2.3.1", AppVersion::EQUAL},
        {"1.2.10", "1.2.9", AppVersion::HIGHER},  {"1.x.0", "1.0.0", AppVersion::LOWER},
    };
    // Takes in the errors that the incomplete texts log.
    Log::Capture log;
    for (const Case& c : cases) {
        EXPECT_EQ(AppVersion::Compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(AppVersion::HIGHER, 1);
    EXPECT_EQ(AppVersion::EQUAL, 0);
    EXPECT_EQ(AppVersion::LOWER, -1);
}

TEST(AppVersionEngineVersion, IsReadOnceFromTheEngine) {
    const std::string reported = Engine::Application::version();
    int major = 0;
    int minor = 0;
    int build = 0;
    AppVersion::ParseVersion(reported, major, minor, build);

    EXPECT_TRUE(AppVersion::Initialize());
    EXPECT_EQ(AppVersion::version(), reported);
    EXPECT_EQ(AppVersion::major(), major);
    EXPECT_EQ(AppVersion::minor(), minor);
    EXPECT_EQ(AppVersion::build(), build);

    // A later change must not reach the stored version, even through another Initialize.
    Engine::Application::SetVersion("9.9.9");
    EXPECT_TRUE(AppVersion::Initialize());
    EXPECT_EQ(AppVersion::version(), reported);
    EXPECT_EQ(AppVersion::major(), major);
    // The application's version outlives this test, so the 9.9.9 must not be left for others.
    Engine::Application::Reset();
}

} // namespace
