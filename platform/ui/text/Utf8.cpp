/*
 * Decodes UTF-8 into code points and classifies the ones around which a line may break. The
 * decoder reads a lead byte, gathers its continuation bytes and then checks the value, so
 * malformed input yields replacement characters and never stops the decoding.
 */
#include "platform/ui/text/Utf8.h"

namespace UI {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            // The smallest value that needs this length; anything lower is an overlong form, such
            // as C0 80 for zero.
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        } else {
            // A stray continuation byte or a lead from F8 up is replaced on its own.
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        bool valid = true;
        for (; taken < length; ++taken) {
            if (i + static_cast<std::size_t>(taken) >= text.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        // A sequence cut short gives one replacement: E2 82 41 becomes U+FFFD followed by 'A'.
        if (!valid || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            result.push_back(kReplacement);
            // Skip the lead and the continuation bytes that were read; the byte that broke the
            // sequence starts afresh.
            i += static_cast<std::size_t>(valid ? length : taken);
            continue;
        }
        result.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

bool IsIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

} // namespace UI
