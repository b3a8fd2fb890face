#pragma once

namespace Spline {

// Registers "SplinePath" and "SplineRider" by name, so authored files can use them and copies keep
// them. Calling it again does nothing.
void RegisterSplineTypes();

} // namespace Spline
