/*
 * Holds the tuner's switch, its reduction for a failed level and a table of bias limits by rank.
 * The nested RankToBias has its own Describe, so that the elements of the table can be described
 * as well as the module around them.
 */
#pragma once

#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "framework/kernel/settings/modules/UserRank.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelCore::Game::GameSettings {

// The difficulty tuner: how a failed level lowers the skill estimate and the estimate's rank bounds.
class GameComplexityTunerGCSModule : public GameCoreSettingsModule {
public:
    struct RankToBias {
        // An entry that is left unauthored stands for rank None with a bias of 0.
        UserRank rank = UserRank::None;
        float maxBias = 0.0f;

        static void Describe(Engine::ClassInfo<RankToBias>& c) {
            c.Field("rank", &RankToBias::rank).Field("maxBias", &RankToBias::maxBias);
        }
    };

    Configs::BoolPlatformDecoupledConfig enable{false};
    Configs::FloatPlatformDecoupledConfig levelFailReduction{0.25f};
    // A plain list, not a map: nothing here stops a rank from appearing twice or being left out,
    // so a lookup has to cope with both.
    std::vector<RankToBias> rankToBias;

    std::string label() const override { return "GameComplexityTuner"; }
    std::string description() const override { return "Game Complexity Tuner settings"; }

    static void Describe(Engine::ClassInfo<GameComplexityTunerGCSModule, GameCoreSettingsModule>& c) {
        c.Name("GameComplexityTunerGCSModule");
        c.Field("enable", &GameComplexityTunerGCSModule::enable)
            .Field("levelFailReduction", &GameComplexityTunerGCSModule::levelFailReduction)
            .Field("rankToBias", &GameComplexityTunerGCSModule::rankToBias);
    }
};

} // namespace OrvelCore::Game::GameSettings
