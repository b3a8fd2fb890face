#pragma once

#include <string>
#include <string_view>

namespace UI {

// The code points of UTF-8 text; every byte that does not start or continue a valid sequence (and
// overlong forms, surrogates and values past U+10FFFF) becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Whether a line may break between two ideographs of this code point (CJK scripts and their
// full-width forms).
bool IsIdeograph(char32_t codepoint);

} // namespace UI
