#pragma once

#include "foundation/tools/Culture.h"

#include <string>

namespace OrvelCore::Tools::NumberText {

// The general number format: no digit grouping and the fewest digits that read back as the same
// value. Single values switch to exponent notation ("1E+07") when their whole part needs more than
// 7 digits beyond their significant ones, doubles beyond 15; both below 0.0001 ("1E-05").
std::string General(double value, const Culture& culture);
std::string General(float value, const Culture& culture);
std::string General(int value, const Culture& culture);

} // namespace OrvelCore::Tools::NumberText
