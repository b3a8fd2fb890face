#pragma once

// The game's save keys, each equal to its own name.
namespace GameCore::CommStr {

inline constexpr const char* ActiveBuyObjectIndex = "ActiveBuyObjectIndex";
inline constexpr const char* WatchedCutscene = "WatchedCutscene";
inline constexpr const char* WateringTutorialPassed = "WateringTutorialPassed";
inline constexpr const char* TreeHittingTutorialPassed = "TreeHittingTutorialPassed";
inline constexpr const char* CarrotsTutorialPassed = "CarrotsTutorialPassed";
inline constexpr const char* StallTutorialPassed = "StallTutorialPassed";
inline constexpr const char* SharkTutorialPassed = "SharkTutorialPassed";

} // namespace GameCore::CommStr
