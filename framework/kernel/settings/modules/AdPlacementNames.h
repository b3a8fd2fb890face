/*
 * Holds the placement names as plain structs, one per ad format, each of which describes its own
 * strings to the asset system in a static Describe. The quoted key in a Field call is separate
 * from the C++ member name, so renaming a member leaves the key alone, while changing the key
 * changes what authored data has to use.
 */
#pragma once

#include "platform/engine/assets/ClassInfo.h"

#include <string>

// The placement names of the ad formats, each empty unless authored.
namespace OrvelCore::Game::GameSettings {

struct BannerAdPlacementNames {
    std::string bottom;

    static void Describe(Engine::ClassInfo<BannerAdPlacementNames>& c) {
        c.Field("bottom", &BannerAdPlacementNames::bottom);
    }
};

struct IsAdPlacementNames {
    std::string levelWin;
    std::string levelFail;
    std::string noTouch;
    std::string midLevel;

    static void Describe(Engine::ClassInfo<IsAdPlacementNames>& c) {
        c.Field("levelWin", &IsAdPlacementNames::levelWin)
            .Field("levelFail", &IsAdPlacementNames::levelFail)
            .Field("noTouch", &IsAdPlacementNames::noTouch)
            .Field("midLevel", &IsAdPlacementNames::midLevel);
    }
};

struct RvAdPlacementNames {
    std::string levelWin;
    std::string levelFail;
    std::string revive;
    std::string upgrades;
    std::string booster;

    static void Describe(Engine::ClassInfo<RvAdPlacementNames>& c) {
        c.Field("levelWin", &RvAdPlacementNames::levelWin)
            .Field("levelFail", &RvAdPlacementNames::levelFail)
            .Field("revive", &RvAdPlacementNames::revive)
            .Field("upgrades", &RvAdPlacementNames::upgrades)
            .Field("booster", &RvAdPlacementNames::booster);
    }
};

// Has no names, yet keeps a Describe of the same shape so that generic code calling it compiles
// for this format too.
struct InPlayAdPlacementNames {
    static void Describe(Engine::ClassInfo<InPlayAdPlacementNames>&) {}
};

} // namespace OrvelCore::Game::GameSettings
