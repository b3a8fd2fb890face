#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "platform/engine/render/Texture2D.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs the program with the arguments, its output and errors together.
ProgramRun RunProgram(const std::string& arguments) {
    ProgramRun run;
    const std::string command = std::string(RAFT_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: other builds of these tests may run at the same time.
        std::string pattern = (std::filesystem::temp_directory_path() / "raft-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The program keeps its data here, not in the user's folders.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ProgramTest, AScreenshotIsAPngOfTheAskedSizeShowingTheScene) {
    const std::filesystem::path shot = folder / "shot.png";
    const ProgramRun run = RunProgram("--screenshot " + shot.string() + " --size 90x160 --frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream file(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    Engine::Texture2D image;
    std::string error;
    ASSERT_TRUE(image.LoadImage(bytes, &error)) << error;
    EXPECT_EQ(image.width(), 90);
    EXPECT_EQ(image.height(), 160);
    // The top corner shows only what the camera clears to (its sky); the centre shows the scene.
    const Engine::Color clear = image.GetPixel(1, 158);
    const Engine::Color centre = image.GetPixel(45, 80);
    EXPECT_GT(clear.b, clear.r) << "a blue sky above";
    EXPECT_GT(std::abs(centre.r - clear.r) + std::abs(centre.g - clear.g) + std::abs(centre.b - clear.b),
              0.1f)
        << "the centre shows the scene, not the clear colour";
}

TEST_F(ProgramTest, AnUnwritableScreenshotPathIsNamed) {
    const std::string path = (folder / "no-such-folder" / "shot.png").string();
    const ProgramRun run = RunProgram("--screenshot " + path + " --size 32x32 --frames 1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("can't write the screenshot to " + path), std::string::npos) << run.output;
}

TEST_F(ProgramTest, HeadlessRunsItsFramesWithoutADisplay) {
    const ProgramRun run = RunProgram("--headless --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 3 headless frames"), std::string::npos) << run.output;
}

TEST(ProgramOptionsTest, ReadsEachOptionAndRefusesBadOnes) {
    std::string error;
    const auto defaults = App::ParseProgramOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_EQ(defaults->width, 540);
    EXPECT_EQ(defaults->height, 960);
    EXPECT_EQ(defaults->frames, 0) << "a window runs until it closes";

    const auto shot = App::ParseProgramOptions(
        {"--screenshot", "a.png", "--size", "1080x1920", "--scene", "s.json"}, error);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->screenshot, "a.png");
    EXPECT_EQ(shot->width, 1080);
    EXPECT_EQ(shot->height, 1920);
    EXPECT_EQ(shot->scene, "s.json");
    EXPECT_EQ(shot->frames, 60);
    EXPECT_EQ(App::ParseProgramOptions({"--headless"}, error)->frames, 5);

    const struct {
        std::vector<std::string> arguments;
        const char* named;
    } refused[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "positive number"},
        {{"--frames", "3x"}, "positive number"},
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "0x10"}, "WIDTHxHEIGHT"},
        {{"--size", "9000x10"}, "WIDTHxHEIGHT"},
        {{"--headless", "--screenshot", "a.png"}, "cannot take a --screenshot"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.named);
        error.clear();
        EXPECT_FALSE(App::ParseProgramOptions(c.arguments, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

} // namespace
