#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The engine's log: every message of the system goes through here. Messages are plain text; a
// pattern's "{0}", "{1}", ... are replaced by the arguments given to Format.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string message;
};

using Sink = std::function<void(const Entry&)>;

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

std::string_view LevelName(Level level);

// Replaces every "{n}" of the pattern by the n-th argument's text; other braces stay as they are.
std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& arguments);

template <typename Value>
std::string ToText(const Value& value) {
    if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
}

template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatTexts(pattern, {ToText(arguments)...});
}

// Replaces the destination of log messages while it lives (the default prints to stderr); the
// previous sink is restored when it ends. Sinks nest.
class ScopedSink {
public:
    explicit ScopedSink(Sink sink);
    ~ScopedSink();
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    Sink _previous;
};

// Collects every message written while it lives, for tests and the diagnostics export.
class Capture {
public:
    Capture();

    const std::vector<Entry>& entries() const { return _entries; }
    bool Contains(Level level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(Level level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    ScopedSink _sink;
};

} // namespace Log
