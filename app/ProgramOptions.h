#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

// What the command line asks of the program.
struct ProgramOptions {
    // No window and no drawing: the game runs its frames and exits.
    bool headless = false;
    // Frames to run before exiting (0: until the window closes; headless runs default to 5, a
    // screenshot to 240, where the game scene has started).
    int frames = 0;
    // Draws off-screen and writes the last frame as a PNG file here.
    std::string screenshot;
    int width = 540;
    int height = 960;
    // The scene file to show instead of the game (the load scene, then the game scene).
    std::string scene;
};

// The options, or nothing with the reason in error (an unknown option, a missing or malformed value).
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& arguments,
                                                  std::string& error);

// The usage text naming every option.
const char* ProgramUsage();

} // namespace App
