#pragma once

#include <string>
#include <string_view>

namespace OrvelCore::Tools::StringExtensions {

// A space before every capital letter A to Z, then white space trimmed from both ends
// ("HelloWorld" gives "Hello World").
std::string SplitCamelCase(std::string_view input);

// The first character upper-cased, the rest unchanged; an empty text stays empty. Only ASCII
// letters change case.
std::string CapitalizeFirstLetter(std::string_view str);

} // namespace OrvelCore::Tools::StringExtensions
