/*
 * Turns the command-line arguments into a ProgramOptions, stopping at the first bad one with a
 * message in error. Single arguments are checked as they are read; conflicts and defaults that
 * depend on several options wait until all are known, so the order of options does not matter.
 */
#include "app/ProgramOptions.h"

#include <charconv>

namespace App {

namespace {

// The end-pointer check makes the whole text count: "12a" fails although 12 was read. Empty and
// overflowing texts fail too, as does a leading space or plus sign, while a minus sign passes, so
// callers check the range.
bool ParseInt(const std::string& text, int& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Splits at the first x, so "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is no
// number.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x), width) &&
           ParseInt(text.substr(x + 1), height) && width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

} // namespace

const char* ProgramUsage() {
    return "usage: raft [--headless] [--frames N] [--screenshot PATH] [--size WIDTHxHEIGHT] [--scene FILE]\n"
           "  --headless         run without a window or drawing\n"
           "  --frames N         exit after N frames\n"
           "  --screenshot PATH  draw off-screen (no display needed) and write frame N (default 240) as PNG\n"
           "  --size WxH         the window's size in pixels (default 540x960)\n"
           "  --scene FILE       show this scene file instead of the preview scene\n";
}

std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ProgramOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--frames" || option == "--screenshot" || option == "--size" ||
                   option == "--scene") {
            if (!hasValue) {
                error = option + " needs a value";
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (option == "--frames") {
                // Refusing 0 here lets 0 mean "not given" after the loop.
                if (!ParseInt(value, options.frames) || options.frames <= 0) {
                    error = "--frames needs a positive number, not \"" + value + "\"";
                    return std::nullopt;
                }
            } else if (option == "--screenshot") {
                options.screenshot = value;
            } else if (option == "--size") {
                if (!ParseSize(value, options.width, options.height)) {
                    error = "--size needs WIDTHxHEIGHT in pixels (1 to 8192 each), not \"" + value + "\"";
                    return std::nullopt;
                }
            } else {
                // Only --scene is left here. Another option with a value needs its own branch
                // above, or its value would be stored as the scene.
                options.scene = value;
            }
        } else {
            error = "unknown option \"" + option + "\"";
            return std::nullopt;
        }
    }
    if (options.headless && !options.screenshot.empty()) {
        error = "--headless draws nothing, so it cannot take a --screenshot";
        return std::nullopt;
    }
    if (options.frames == 0) {
        // Without --frames, a headless run gets 5, a screenshot 240, and a window keeps 0, which
        // means no limit.
        options.frames = options.headless ? 5 : (!options.screenshot.empty() ? 240 : 0);
    }
    return options;
}

} // namespace App
