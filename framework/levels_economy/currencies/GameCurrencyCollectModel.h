#pragma once

#include "foundation/signals/TheValueSignals.h"
#include "framework/kernel/models/CoreModel.h"
#include "framework/kernel/save/api/Domain.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "framework/levels_economy/ads/api/Analytics/IGameResourceAnalytics.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrvelCore::Game::Currencies {

// One currency the player owns: a stored earned amount and, when split, a stored collected amount
// (what was picked up during the level, until it is folded into the earned one). Every change is
// written through before it is announced (onChange: 1 after an immediate gain, 0 after any other
// change) and reported to the optional resource analytics.
//
// A gain made without an immediate change is held: stored at once, but hidden from readers until it
// is released (a counter catches up when a flying animation arrives). A hold stays within
// [0, what is stored]; holds, the runtime collected amount and the multiplier are never stored.
//
// Amounts, stored values and the multiplier are always finite: a non-finite amount or multiplier is
// refused with an error, and a stored value that is negative or not a number reads as 0 (an error
// naming its key).
class GameCurrencyCollectModel : public Models::CoreModel, public Di::IDisposable {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyCollectModel, Models::CoreModel, Di::IDisposable>& c) {
        c.InjectOptional("gameResourceAnalytics", &GameCurrencyCollectModel::gameResourceAnalytics);
    }

    API::Analytics::IGameResourceAnalytics* gameResourceAnalytics = nullptr;

    static constexpr std::uint32_t EarnedCode = 1;
    static constexpr std::uint32_t CollectCode = 1;

    // Every Use, with the amount actually taken.
    OrvelSignals::TheSignalDouble onUse;

    ~GameCurrencyCollectModel() override;

    // ---- derived values, recomputed on every read ----
    double earned();
    // Stores max(value, 0); a non-finite value is refused.
    void SetEarned(double value);
    double collected();
    double total();
    double collectedDuringLevel();
    // collectedDuringLevel x multiplier, rounded to a whole number with halves to the even one.
    double collectedDuringLevelWithMultiplier();
    float multiplier() const { return _multiplier; }
    bool allowToSave() const;
    // Also for the collected property when split; switching writing back on stores what changed.
    void SetAllowToSave(bool value);
    bool split() const { return _split; }

    // ---- set-up ----
    void SetupEarned(const std::string& saveKey, double startAmount);
    // domain: none for the default domain.
    void SetupCollected(const std::string& saveKey, SaveProperties::Api::Domain domain);

    // ---- changes ----
    void Earn(double amount, const std::string& resourceType, const std::string& resourceId,
              bool dispatchChangeImmediately = true);
    void Collect(double amount, const std::string& resourceType, const std::string& resourceId,
                 bool dispatchChangeImmediately = true, bool writeToRuntime = false);
    // No balance check: callers compare earned or total with the price first. Short of the amount,
    // the balance stops at 0 and onUse and the analytics carry what was taken.
    void Use(double amount, const std::string& resourceType, const std::string& resourceId,
             bool dispatchChangeImmediately = true);
    void ReleaseEarned(int amount);
    void ReleaseCollected(int amount);
    void AccumulateCollectedToEarn();
    // Below 1, or not a finite number: refused with an error, the multiplier unchanged.
    void SetMultiplier(float value);
    void Save();

    void Dispose() override;

    // The currency's name in analytics.
    virtual std::string name() = 0;

protected:
    GameCurrencyCollectModel() = default;

private:
    using Property = SaveProperties::Api::TheSaveProperty<double>;

    // A stored value as readers see it: negative or not a number reads as 0, reported once.
    double Stored(Property& property, bool& reported);
    double StoredEarned() { return Stored(*_earnedSaveProperty, _earnedReported); }
    double StoredCollected() { return Stored(*_collectedSaveProperty, _collectedReported); }
    void ClampHolds();
    bool RefusedAmount(double amount, const char* operation);
    void TrackEarn(double amount, const std::string& resourceType, const std::string& resourceId);

    std::unique_ptr<Property> _earnedSaveProperty;
    std::unique_ptr<Property> _collectedSaveProperty;
    double _collectedRuntime = 0.0;
    double _collectedDuringLevel = 0.0;
    float _multiplier = 1.0f;
    double _earnedHold = 0.0;
    double _collectedHold = 0.0;
    bool _split = false;
    bool _earnedReported = false;
    bool _collectedReported = false;
};

// The float the analytics take: amounts beyond the float range saturate at its ends.
float NarrowAmount(double amount);

} // namespace OrvelCore::Game::Currencies
