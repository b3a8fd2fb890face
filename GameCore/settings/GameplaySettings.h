/*
 * Holds the tuning values in one settings object: some loose values and asset references, plus one
 * nested struct per mechanic. The structs are stored by value, so a settings object has all its
 * groups and they need no null check. Numbers and flags carry a default as a member initialiser,
 * while the AssetRef members have none and rely on the asset to fill them.
 */
#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Configs::DataConfigs {
// Forward declarations are enough for the AssetRef members below; code that reads a config's
// contents has to include its header.
class UpgradePropertyDataConfig;
class VirtualCameraIdDataConfig;
namespace Groups {
class UpgradesGroupDataConfig;
}
} // namespace OrvelCore::Game::Configs::DataConfigs

namespace OrvelSDK::Modules::IdleArcade::Products {
class ProductDataConfig;
class ProductsGroupDataConfig;
} // namespace OrvelSDK::Modules::IdleArcade::Products

namespace GameCore {

// The game's tuning: cameras, product kinds and the timings and counts of each of its mechanics.
// The values here are what a new asset starts with; the shipped asset gives its own.
class GameplaySettings : public OrvelCore::Game::GameSettings::Settings<GameplaySettings> {
public:
    // Comes before the nested structs because HitTreeData and CarrotsData use the alias in their
    // members.
    template <typename T>
    using AssetRef = OrvelCore::Game::Configs::AssetRef<T>;
    using VirtualCameraId = OrvelCore::Game::Configs::DataConfigs::VirtualCameraIdDataConfig;

    struct SpawnWoodData {
        // If each interval added one piece and none were taken, the defaults would go from 10
        // pieces to the limit of 50 in 40 intervals, or 200 seconds.
        float spawnWoodInterval = 5.0f; // seconds
        int spawnAtStartCount = 10;
        int maxSpawnedWoodCount = 50;
        float spawnPosRange = 10.0f;
        static void Describe(Engine::ClassInfo<SpawnWoodData>& c);
    };
    struct HitTreeData {
        bool instant = false;
        AssetRef<OrvelSDK::Modules::IdleArcade::Products::ProductDataConfig> woodConfig;
        // This and respawnTreeTime are separate spans, 5 and 30 seconds by default, and neither is
        // derived from the other.
        float delayRespawnTree = 5.0f; // seconds
        float respawnTreeTime = 30.0f; // seconds
        int countWoodFromHitMax = 2;
        float rangeJumpWood = 0.5f;
        // The standard trigonometric functions take radians, so a use with them has to convert: 45
        // degrees is about 0.785.
        float angleCanHit = 45.0f; // degrees
        int growthStagesCount = 3;
        static void Describe(Engine::ClassInfo<HitTreeData>& c);
    };
    struct CarrotsData {
        // Unlike the trees' respawnTreeTime, this is a reference to a config and not a number of
        // seconds.
        AssetRef<OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig> growthTimeConfig;
        int cntGrowthStages = 3;
        static void Describe(Engine::ClassInfo<CarrotsData>& c);
    };
    struct WateringData {
        float wateringTime = 5.0f;      // seconds
        float timeNeedHoldTouch = 3.0f; // seconds
        float notAvailableTime = 5.0f;  // seconds
        static void Describe(Engine::ClassInfo<WateringData>& c);
    };
    struct FishingData {
        float intervalFishing = 30.0f; // seconds
        int netFishesCount = 5;
        static void Describe(Engine::ClassInfo<FishingData>& c);
    };
    // countTakeProducts excludes its own value: the default 5 means at most 4 products, and
    // allowing 5 takes a setting of 6.
    struct SellersData {
        float intervalSpawnSellers = 5.0f; // seconds
        // The upper bound (exclusive) of the products one customer takes.
        int countTakeProducts = 5;
        static void Describe(Engine::ClassInfo<SellersData>& c);
    };
    // The bounds are two independent fields that nothing here puts in order, so an edit has to
    // keep intervalMin at or below intervalMax.
    struct JumpFishData {
        float intervalMin = 5.0f;  // seconds
        float intervalMax = 10.0f; // seconds
        static void Describe(Engine::ClassInfo<JumpFishData>& c);
    };
    struct SharksData {
        int countMeatFromHitMax = 2;
        int countHits = 3;
        // Separate from the trees' angle of the same name, 75 against 45 degrees, so tuning one
        // leaves the other alone.
        float angleCanHit = 75.0f; // degrees
        float rangeJumpMeat = 0.5f;
        float intervalMeatShark = 60.0f; // seconds
        static void Describe(Engine::ClassInfo<SharksData>& c);
    };

    static void Describe(Engine::ClassInfo<GameplaySettings, Settings<GameplaySettings>>& c);

    AssetRef<OrvelCore::Game::Configs::DataConfigs::Groups::UpgradesGroupDataConfig> upgradesGroup;
    // This and the next three have the same type, so the compiler will not notice if two are
    // swapped.
    AssetRef<VirtualCameraId> wateringVCamIdConfig;
    AssetRef<VirtualCameraId> helperVCamIdConfig;
    AssetRef<VirtualCameraId> helperAppearVCamIdConfig;
    AssetRef<VirtualCameraId> stallVCamIdConfig;
    // The product kinds the stall can restore from its save.
    AssetRef<OrvelSDK::Modules::IdleArcade::Products::ProductsGroupDataConfig> stackProducts;
    // The default is slightly below zero, and the sign is part of the value.
    float raftsMoveDownUnderCharacterYPos = -0.075f;
    int indexTileTurnOnHelper = 31;
    // This and the groups after it start from the initialisers in their structs, so a default is
    // changed there.
    SpawnWoodData spawnWoodData;
    HitTreeData hitTreeData;
    CarrotsData carrotsData;
    WateringData wateringData;
    FishingData fishingData;
    SellersData sellersData;
    JumpFishData jumpFishData;
    SharksData sharksData;
};

} // namespace GameCore
