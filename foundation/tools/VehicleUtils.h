#pragma once

namespace OrvelCore::Tools::VehicleUtils {

// The wheel's turns per second at the vehicle's speed: speed / (radius x 2 pi).
float VehicleWheelRotPerSec(float vehicleSpeed, float wheelRadius);

} // namespace OrvelCore::Tools::VehicleUtils
