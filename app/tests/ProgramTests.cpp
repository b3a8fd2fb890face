/*
 * Runs the built program as a child process through the shell and judges it from outside: by its
 * exit code, by the text it prints and by the PNG it writes, which is decoded and probed pixel by
 * pixel. The fixture gives a test a fresh folder and points the program's data and cache there
 * through environment variables, which the child inherits, so they have to be set before a run
 * starts. One test rebuilds the scene's camera in the test process to turn world points into
 * pixels of the picture. The last test starts no process and calls the option parser directly.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/json/Json.h"

namespace {

struct ProgramRun {
    // Stays -1 when the pipe can't be opened, and is -1 again when the command didn't exit
    // normally, so neither case can pass for exit code 0.
    int exitCode = -1;
    std::string output;
};

// Runs the program with the arguments (and the environment variables given as "NAME=value ..."),
// its output and errors together.
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "") {
    ProgramRun run;
    // A shell reads this line, so "NAME=value" in front sets the variable for this one command,
    // and spaces separate arguments. popen captures standard output only; 2>&1 sends the errors
    // into the same pipe.
    const std::string command = environment + " " + std::string(RAFT_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // fgets stops after a newline or 4095 characters, so a longer line arrives in pieces that join
    // up again in the output. Reading to the end before pclose keeps the child from waiting on a
    // full pipe.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux a program that returns 3 gives
    // 768. WEXITSTATUS means something only when WIFEXITED holds.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The game's first slice, shown through --scene.
std::string SlicePath() {
    // The variable must be set in the test's environment, since getenv returns null otherwise and
    // a path can't be built from null.
    return (std::filesystem::path(std::getenv("OV_TEST_SOURCE_DIR")) / "app/preview/Slice.json").string();
}

std::unique_ptr<Engine::Texture2D> ReadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    auto image = std::make_unique<Engine::Texture2D>();
    std::string error;
    // An ASSERT would return without a value, which a function with a result can't do. A missing
    // or broken picture is therefore recorded as a failure here and the caller still gets a
    // non-null image.
    EXPECT_TRUE(image->LoadImage(bytes, &error)) << error;
    return image;
}

// The slice's camera placed as its scene file places it, to find where a point of the slice is drawn
// on a screen of the given size.
class SliceCamera {
public:
    SliceCamera(int width, int height) {
        const std::filesystem::path file =
            std::filesystem::path(std::getenv("OV_TEST_SOURCE_DIR")) / "app/preview/Slice.json";
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::optional<Engine::Json> parsed = Engine::Json::TryParse(text);
        EXPECT_TRUE(parsed) << file;
        if (parsed) {
            _scene = *parsed;
        }
        // The screen size is static state shared by the whole test process, so it must be that of
        // the picture being probed, and the destructor puts it back.
        Engine::Screen::SetSize(width, height);
        Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
        const Engine::Json& placed = Object("Main Camera");
        object->transform()->SetPosition(Vector(placed["transform"]["position"]));
        object->transform()->SetEulerAngles(Vector(placed["transform"]["rotation"]));
        _camera = object->AddComponent<Engine::Camera>();
        // Takes the camera to be the first component listed for the object, so the scene file has
        // to keep it in that place.
        _camera->fieldOfView = placed["components"][0]["fields"]["fieldOfView"].get<float>();
    }
    ~SliceCamera() { Engine::Screen::Reset(); }

    // Where the named root of the slice stands, raised by `up`.
    Engine::Vector3 PositionOf(std::string_view name, float up = 0.0f) const {
        return Vector(Object(name)["transform"]["position"]) + Engine::Vector3(0, up, 0);
    }
    // The pixel a world point is drawn at (from the bottom left).
    std::pair<int, int> PixelOf(const Engine::Vector3& point) const {
        const Engine::Vector3 screen = _camera->WorldToScreenPoint(point);
        // The cast drops the fraction: a point at 123.8 lies in pixel 123.
        return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
    }

private:
    // Searches the scene's list in order and returns the first object of that name, as a reference
    // into _scene. An unknown name fails the test, but something must still be returned, so the
    // whole scene is handed back.
    const Engine::Json& Object(std::string_view name) const {
        for (const Engine::Json& object : _scene["objects"]) {
            if (const Engine::Json* found = object.Find("name");
                found != nullptr && found->get<std::string>() == name) {
                return object;
            }
        }
        ADD_FAILURE() << "the slice has no " << name;
        return _scene;
    }
    static Engine::Vector3 Vector(const Engine::Json& value) {
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }

    // A member rather than a local of the constructor, so that the world and the camera in it are
    // still there when PixelOf is called.
    Engine::World _world;
    Engine::Json _scene;
    Engine::Camera* _camera = nullptr;
};

// The open sea's cyan, as against the pale horizon, the sky, the raft's wood and the castaway.
bool IsSea(const Engine::Color& c) {
    // Compares channels instead of brightness: (0.1, 0.6, 0.7) is sea, with differences of 0.5 and
    // 0.6, while a pale (0.7, 0.85, 0.95) is not, as green exceeds red by only 0.15.
    return c.g - c.r > 0.25f && c.b - c.r > 0.25f;
}

// gtest builds a new fixture for each test, so no test sees the files or saved data of another.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: other builds of these tests may run at the same time.
        std::string pattern = (std::filesystem::temp_directory_path() / "raft-program-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X's in place, which is why it needs a
        // writable string and why the final path is read from that string afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The program keeps its data here, not in the user's folders.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    }
    // Runs after a failed ASSERT in the test as well, so the pictures are gone once a test ends
    // and the failure messages have to carry what is needed.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ProgramTest, AScreenshotIsAPngOfTheAskedSizeShowingTheScene) {
    const std::filesystem::path shot = folder / "shot.png";
    const ProgramRun run =
        RunProgram("--screenshot " + shot.string() + " --size 90x160 --frames 2 --scene " + SlicePath());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::unique_ptr<Engine::Texture2D> picture = ReadPng(shot);
    const Engine::Texture2D& image = *picture;
    EXPECT_EQ(image.width(), 90);
    EXPECT_EQ(image.height(), 160);
    // The top corner shows only what the camera clears to (its sky); the centre shows the scene.
    const Engine::Color clear = image.GetPixel(1, 158);
    // GetPixel counts rows from the bottom, so row 158 of 160 above is the second from the top.
    const Engine::Color centre = image.GetPixel(45, 80);
    EXPECT_GT(clear.b, clear.r) << "a blue sky above";
    // Adds up the differences of the three channels, so 0.05 in each already passes with 0.15.
    EXPECT_GT(std::abs(centre.r - clear.r) + std::abs(centre.g - clear.g) + std::abs(centre.b - clear.b),
              0.1f)
        << "the centre shows the scene, not the clear colour";
}

TEST_F(ProgramTest, TheSliceLoadsWholeAndShowsTheRaftOnTheSeaTheCastawayAndTheHud) {
    const std::filesystem::path shot = folder / "slice.png";
    const ProgramRun run =
        RunProgram("--frames 120 --screenshot " + shot.string() + " --scene " + SlicePath());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A problem that is only logged leaves the exit code at 0, so the output is searched for the
    // log tags too.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    const std::unique_ptr<Engine::Texture2D> picture = ReadPng(shot);
    const Engine::Texture2D& image = *picture;
    // No --size was given, so this is the parser's default. The HUD rectangles further down are in
    // pixels of this size, hence the ASSERT.
    ASSERT_EQ(image.width(), 540);
    ASSERT_EQ(image.height(), 960);

    // No missing mesh, material or texture anywhere (drawn magenta).
    int magenta = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Engine::Color c = image.GetPixel(x, y);
            // Thresholds rather than an exact colour; the condition as a whole yields the 1 or 0
            // that is added.
            magenta += c.r > 0.85f && c.b > 0.85f && c.g < 0.25f ? 1 : 0;
        }
    }
    EXPECT_EQ(magenta, 0);

    // The sea all round the raft's tiles, the castaway standing on them.
    const SliceCamera view(image.width(), image.height());
    // World points with the answer expected from IsSea. The two dry points matter as much as the
    // wet ones: a picture of nothing but sea would fail on them.
    const struct {
        const char* what;
        Engine::Vector3 point;
        bool sea;
    } places[] = {
        {"left of tile 0", {-1.6f, -0.15f, 0.4f}, true},
        {"before tile 1", {2.2f, -0.15f, -1.5f}, true},
        {"right of tile 1", {3.5f, -0.15f, 0.3f}, true},
        {"a plank of tile 0", {0.25f, 0.0f, 0.3f}, false},
        {"the castaway's centre", view.PositionOf("Castaway", 0.5f), false},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        const auto [x, y] = view.PixelOf(place.point);
        // Keeps GetPixel inside the picture and tells a misplaced point from a wrong colour.
        ASSERT_TRUE(x >= 0 && x < image.width() && y >= 0 && y < image.height()) << x << ", " << y;
        const Engine::Color c = image.GetPixel(x, y);
        EXPECT_EQ(IsSea(c), place.sea) << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(c.a, 1.0f) << "an opaque picture";
    }

    // The HUD's labels: white text on the wood counter (top left) and on the raft bar (top centre).
    const auto whitePixels = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // The rectangles are measured from the top left, GetPixel from the bottom: y = 40
                // reads row 960 - 1 - 40 = 919.
                const Engine::Color c = image.GetPixel(x, image.height() - 1 - y);
                count += c.r > 0.92f && c.g > 0.92f && c.b > 0.92f ? 1 : 0;
            }
        }
        return count;
    };
    // The rectangle holds 85 x 45 = 3825 pixels; asking for just over 40 white ones shows that
    // text is there without fixing its shape.
    EXPECT_GT(whitePixels(80, 40, 165, 85), 40) << "the wood counter's amount";
    EXPECT_GT(whitePixels(235, 112, 305, 140), 40) << "the raft bar's label";
}

TEST_F(ProgramTest, TheGameOpensAtTheLoadSceneAndReachesTheStartOfTheGameScene) {
    const std::filesystem::path shot = folder / "game.png";
    // Without --scene and --frames the program picks its own first scene and runs the 240 frames
    // that a screenshot defaults to.
    const ProgramRun run = RunProgram("--screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("LoadGameController: Load"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Set state: <b>Start</b>"), std::string::npos) << run.output;
    const std::unique_ptr<Engine::Texture2D> picture = ReadPng(shot);
    // The default frame shows the game scene: the sea around the raft, not the load scene's bar.
    EXPECT_TRUE(IsSea(picture->GetPixel(60, 100)));
}

TEST_F(ProgramTest, AnUnwritableScreenshotPathIsNamed) {
    const std::string path = (folder / "no-such-folder" / "shot.png").string();
    const ProgramRun run = RunProgram("--screenshot " + path + " --size 32x32 --frames 1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("can't write the screenshot to " + path), std::string::npos) << run.output;
}

TEST_F(ProgramTest, HeadlessRunsItsFramesWithoutADisplay) {
    // 3 differs from the headless default of 5, so the message also shows that the option was
    // obeyed.
    const ProgramRun run = RunProgram("--headless --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 3 headless frames"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AHeadlessRunNeverLoadsTheWindowAndSoundLibrary) {
    // The dynamic loader names every library it opens, before main and after.
    const ProgramRun run = RunProgram("--headless --frames 1", "LD_DEBUG=files");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Guards the next check: if the loader had printed nothing, the absence of libSDL2 would prove
    // nothing.
    EXPECT_NE(run.output.find("libstdc++"), std::string::npos) << "the loader reports what it opens";
    EXPECT_EQ(run.output.find("libSDL2"), std::string::npos) << "SDL2 was loaded";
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
    // The default depends on the mode: 0 for a window, 240 for a screenshot, 5 for a headless run.
    EXPECT_EQ(shot->frames, 240) << "the game scene, started";
    EXPECT_EQ(App::ParseProgramOptions({"--headless"}, error)->frames, 5);

    // Each row pairs bad arguments with a part of the message they must produce. "3x" has text
    // after the number, "540" has no height, "0x10" has a width of zero and "9000x10" is too wide.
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
        // The string is shared by the rows, so a message left by the row before could otherwise
        // satisfy the search.
        error.clear();
        EXPECT_FALSE(App::ParseProgramOptions(c.arguments, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

} // namespace
