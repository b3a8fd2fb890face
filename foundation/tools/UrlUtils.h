#pragma once

#include <string>
#include <string_view>

namespace OrvelCore::Tools::UrlUtils {

// Opens an e-mail draft: "mailto:" + address + "?subject=" + subject + "&body=" + body, each of the
// three escaped, with the platform's URL opener.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
// URL escaping (letters, digits and "-_.~" stay, every other byte becomes %XX), with spaces as "%20".
std::string MyEscapeURL(std::string_view url);

} // namespace OrvelCore::Tools::UrlUtils
