#pragma once

namespace OrvelCore::Tools::SiSysUtils {

// Kilometres per hour to metres per second (kmH x 0.2777777) and back (ms x 3.6).
float ConvertKmHtoMS(float kmH);
float ConvertMStoKmH(float ms);

} // namespace OrvelCore::Tools::SiSysUtils
