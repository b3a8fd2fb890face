#pragma once

namespace OrvelCore::Tools {

// Probes of a web-browser build; no platform this system targets is one.
class OVWebGLHelper {
public:
    static bool IsMobileBrowser() { return false; }
    static bool WindowFocus() { return false; }
};

// The browser build's message receiver; empty here.
class WebGLHandler {};

} // namespace OrvelCore::Tools
