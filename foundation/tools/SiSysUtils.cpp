/*
 * Converts speeds by constant factors; 10 m/s gives 36 km/h.
 */
#include "foundation/tools/SiSysUtils.h"

namespace OrvelCore::Tools::SiSysUtils {

float ConvertKmHtoMS(float kmH) {
    return kmH * 0.2777777f;
}

float ConvertMStoKmH(float ms) {
    return ms * 3.6f;
}

} // namespace OrvelCore::Tools::SiSysUtils
