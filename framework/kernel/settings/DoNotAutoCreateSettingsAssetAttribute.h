#pragma once

#include <type_traits>

namespace OrvelCore::Game::GameSettings {

// Marks a settings class (as a second base) whose asset the authoring tools must not create by
// themselves. No effect at run time.
struct DoNotAutoCreateSettingsAssetAttribute {};

template <typename T>
inline constexpr bool isAutoCreatedSettingsAsset =
    !std::is_base_of_v<DoNotAutoCreateSettingsAssetAttribute, T>;

} // namespace OrvelCore::Game::GameSettings
