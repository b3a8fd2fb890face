/*
 * Ties the members of GameplaySettings to the text keys an asset uses for them. The outer Describe
 * names the settings class and lists its members; eight of these are groups whose fields come from
 * the group's own Describe, so maxSpawnedWoodCount sits under spawnWoodData. Key and member name
 * match throughout, but the compiler cannot check a string, so renaming a key also means changing
 * the assets that use it. The config headers are included here because the settings header only
 * forward-declares those classes.
 */
#include "GameCore/settings/GameplaySettings.h"

#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "idle_arcade/products/ProductDataConfig.h"

namespace GameCore {

// Neither this group nor the others set a Name: each is reached as a field of GameplaySettings,
// and RegisterGameTypes lists the outer class alone.
void GameplaySettings::SpawnWoodData::Describe(Engine::ClassInfo<SpawnWoodData>& c) {
    c.Field("spawnWoodInterval", &SpawnWoodData::spawnWoodInterval)
        .Field("spawnAtStartCount", &SpawnWoodData::spawnAtStartCount)
        .Field("maxSpawnedWoodCount", &SpawnWoodData::maxSpawnedWoodCount)
        .Field("spawnPosRange", &SpawnWoodData::spawnPosRange);
}

// woodConfig refers to another asset, while the other seven fields are plain values stored in the
// settings.
void GameplaySettings::HitTreeData::Describe(Engine::ClassInfo<HitTreeData>& c) {
    c.Field("instant", &HitTreeData::instant)
        .Field("woodConfig", &HitTreeData::woodConfig)
        .Field("delayRespawnTree", &HitTreeData::delayRespawnTree)
        .Field("respawnTreeTime", &HitTreeData::respawnTreeTime)
        .Field("countWoodFromHitMax", &HitTreeData::countWoodFromHitMax)
        .Field("rangeJumpWood", &HitTreeData::rangeJumpWood)
        .Field("angleCanHit", &HitTreeData::angleCanHit)
        .Field("growthStagesCount", &HitTreeData::growthStagesCount);
}

// The growth time is a reference to an upgrade property config, so no number for it appears under
// these keys; the stage count is stored directly.
void GameplaySettings::CarrotsData::Describe(Engine::ClassInfo<CarrotsData>& c) {
    c.Field("growthTimeConfig", &CarrotsData::growthTimeConfig)
        .Field("cntGrowthStages", &CarrotsData::cntGrowthStages);
}

void GameplaySettings::WateringData::Describe(Engine::ClassInfo<WateringData>& c) {
    c.Field("wateringTime", &WateringData::wateringTime)
        .Field("timeNeedHoldTouch", &WateringData::timeNeedHoldTouch)
        .Field("notAvailableTime", &WateringData::notAvailableTime);
}

void GameplaySettings::FishingData::Describe(Engine::ClassInfo<FishingData>& c) {
    c.Field("intervalFishing", &FishingData::intervalFishing)
        .Field("netFishesCount", &FishingData::netFishesCount);
}

void GameplaySettings::SellersData::Describe(Engine::ClassInfo<SellersData>& c) {
    c.Field("intervalSpawnSellers", &SellersData::intervalSpawnSellers)
        .Field("countTakeProducts", &SellersData::countTakeProducts);
}

void GameplaySettings::JumpFishData::Describe(Engine::ClassInfo<JumpFishData>& c) {
    c.Field("intervalMin", &JumpFishData::intervalMin).Field("intervalMax", &JumpFishData::intervalMax);
}

// The key angleCanHit also occurs in the tree group. The two do not clash, because each belongs to
// the ClassInfo of its own group.
void GameplaySettings::SharksData::Describe(Engine::ClassInfo<SharksData>& c) {
    c.Field("countMeatFromHitMax", &SharksData::countMeatFromHitMax)
        .Field("countHits", &SharksData::countHits)
        .Field("angleCanHit", &SharksData::angleCanHit)
        .Field("rangeJumpMeat", &SharksData::rangeJumpMeat)
        .Field("intervalMeatShark", &SharksData::intervalMeatShark);
}

// A member added to the class needs a Field line here too, or an asset has no key to set it by.
// The four camera ids share one type, so a key paired with the wrong one of them would still
// compile.
void GameplaySettings::Describe(Engine::ClassInfo<GameplaySettings, Settings<GameplaySettings>>& c) {
    c.Name("GameplaySettings")
        .Field("upgradesGroup", &GameplaySettings::upgradesGroup)
        .Field("wateringVCamIdConfig", &GameplaySettings::wateringVCamIdConfig)
        .Field("helperVCamIdConfig", &GameplaySettings::helperVCamIdConfig)
        .Field("helperAppearVCamIdConfig", &GameplaySettings::helperAppearVCamIdConfig)
        .Field("stallVCamIdConfig", &GameplaySettings::stallVCamIdConfig)
        .Field("stackProducts", &GameplaySettings::stackProducts)
        .Field("raftsMoveDownUnderCharacterYPos", &GameplaySettings::raftsMoveDownUnderCharacterYPos)
        .Field("indexTileTurnOnHelper", &GameplaySettings::indexTileTurnOnHelper)
        .Field("spawnWoodData", &GameplaySettings::spawnWoodData)
        .Field("hitTreeData", &GameplaySettings::hitTreeData)
        .Field("carrotsData", &GameplaySettings::carrotsData)
        .Field("wateringData", &GameplaySettings::wateringData)
        .Field("fishingData", &GameplaySettings::fishingData)
        .Field("sellersData", &GameplaySettings::sellersData)
        .Field("jumpFishData", &GameplaySettings::jumpFishData)
        .Field("sharksData", &GameplaySettings::sharksData);
}

} // namespace GameCore
