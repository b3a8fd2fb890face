#pragma once

namespace EngineTests {

// Counts how many frames of a coroutine are alive: a local of the frame holds one.
struct FrameToken {
    explicit FrameToken(int& alive)
        : count(&alive) {
        ++*count;
    }
    ~FrameToken() { --*count; }
    FrameToken(const FrameToken&) = delete;
    FrameToken& operator=(const FrameToken&) = delete;

    int* count;
};

} // namespace EngineTests
