/*
 * Passes each message to one process-wide sink and fills numbered patterns with texts. Write wraps
 * the level and the text in an Entry and hands it to whatever CurrentSink holds, at first the
 * stderr writer. ScopedSink swaps that sink and puts it back, and Capture uses a ScopedSink to
 * gather entries in a vector that its queries then scan. Scopes must end in the reverse order of
 * their creation, or an outer sink is restored too early.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace Log {
namespace {

void WriteToStandardError(const Entry& entry) {
    // A string_view need not end in a null character, so its length goes in as the precision,
    // which printf takes as an int.
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LevelName(entry.level).size()),
                 LevelName(entry.level).data(), entry.message.c_str());
}

// The sink is created on the first call, so a message written while other statics are still being
// initialised already finds one.
Sink& CurrentSink() {
    static Sink sink = WriteToStandardError;
    return sink;
}

} // namespace

void Write(Level level, std::string_view message) {
    CurrentSink()(Entry{level, std::string(message)});
}

std::string_view LevelName(Level level) {
    switch (level) {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    // Reached only by a value cast to Level that matches none of its enumerators.
    return "unknown";
}

// Goes through the pattern once and never rescans inserted text, so an argument that itself
// contains "{0}" is written out as it is.
std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(pattern.size());
    std::size_t position = 0;
    while (position < pattern.size()) {
        const char character = pattern[position];
        if (character == '{') {
            const std::size_t close = pattern.find('}', position + 1);
            // A brace pair with nothing between, "{}", holds no index and is left as text.
            if (close != std::string_view::npos && close > position + 1) {
                std::size_t index = 0;
                bool isIndex = true;
                for (std::size_t digit = position + 1; digit < close; ++digit) {
                    if (pattern[digit] < '0' || pattern[digit] > '9') {
                        isIndex = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(pattern[digit] - '0');
                }
                if (isIndex && index < arguments.size()) {
                    result += arguments[index];
                    position = close + 1;
                    continue;
                }
            }
        }
        // Only the brace itself is copied when no placeholder fits, and the scan goes on right
        // behind it: "{{0}" gives "{" followed by the first argument.
        result += character;
        ++position;
    }
    return result;
}

ScopedSink::ScopedSink(Sink sink)
    : _previous(std::move(CurrentSink())) {
    // The constructor has just moved the old sink out, so the shared one must be assigned before
    // anything is logged.
    CurrentSink() = std::move(sink);
}

ScopedSink::~ScopedSink() {
    CurrentSink() = std::move(_previous);
}

// The sink keeps a pointer to this object. _entries is declared before _sink, so it exists before
// the first message can arrive and outlives the redirection. Messages are not passed on to the
// previous sink.
Capture::Capture()
    : _sink([this](const Entry& entry) { _entries.push_back(entry); }) {}

bool Capture::Contains(Level level, std::string_view text) const {
    for (const Entry& entry : _entries) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool Capture::Contains(std::string_view text) const {
    for (const Entry& entry : _entries) {
        if (entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t Capture::Count(Level level) const {
    std::size_t count = 0;
    for (const Entry& entry : _entries) {
        if (entry.level == level) {
            ++count;
        }
    }
    return count;
}

} // namespace Log
