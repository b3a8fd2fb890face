#pragma once

namespace OrvelSDK::Modules::IdleArcade::Products {

// Makes the product kinds, views, carriers, add animations and the character's carrier modules known
// to authored files under their class names.
void RegisterProductTypes();

} // namespace OrvelSDK::Modules::IdleArcade::Products
