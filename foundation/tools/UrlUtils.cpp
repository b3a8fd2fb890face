/*
 * Escapes text for use in a URL and opens e-mail drafts built from it. Escaping runs in two
 * passes: form escaping first, then each "+" is turned into "%20".
 */
#include "foundation/tools/UrlUtils.h"

#include "platform/engine/app/Application.h"

namespace OrvelCore::Tools::UrlUtils {

namespace {

// Form escaping: spaces as "+", a literal "+" as "%2B".
std::string EscapeForm(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // The worst case, in which every byte becomes three characters.
    escaped.reserve(text.size() * 3);
    for (char c : text) {
        // Unsigned, so that bytes above 127 give table indexes from 0 to 15 below.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                           byte == '~';
        if (plain) {
            escaped.push_back(c);
        } else if (byte == ' ') {
            escaped.push_back('+');
        } else {
            escaped.push_back('%');
            escaped.push_back(kHex[byte >> 4]);
            escaped.push_back(kHex[byte & 0x0F]);
        }
    }
    return escaped;
}

} // namespace

std::string MyEscapeURL(std::string_view url) {
    const std::string form = EscapeForm(url);
    std::string result;
    result.reserve(form.size());
    for (char c : form) {
        // A "+" here can only stand for a space, since a literal one is already "%2B": "a+b c"
        // ends as "a%2Bb%20c".
        if (c == '+') {
            result += "%20";
        } else {
            result.push_back(c);
        }
    }
    return result;
}

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    // Escaping each part keeps a "&" or "?" in the text from being read as a separator.
    Engine::Application::OpenURL("mailto:" + MyEscapeURL(email) + "?subject=" + MyEscapeURL(subject) +
                                 "&body=" + MyEscapeURL(body));
}

} // namespace OrvelCore::Tools::UrlUtils
