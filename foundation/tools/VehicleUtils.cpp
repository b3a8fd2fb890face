/*
 * Divides speed by the wheel's circumference; both arguments need the same length unit.
 */
#include "foundation/tools/VehicleUtils.h"

#include <numbers>

namespace OrvelCore::Tools::VehicleUtils {

float VehicleWheelRotPerSec(float vehicleSpeed, float wheelRadius) {
    return vehicleSpeed / (wheelRadius * 2.0f * std::numbers::pi_v<float>);
}

} // namespace OrvelCore::Tools::VehicleUtils
