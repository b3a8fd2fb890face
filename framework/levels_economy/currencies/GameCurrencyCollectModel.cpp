/*
 * Keeps a currency's balance as saved amounts minus holds, where a hold is a gain already stored
 * but not yet shown. A change is checked, written, followed by clamping the holds, and then
 * announced and tracked, so listeners read the new state. Without a split the collected side falls
 * back to the earned one. SetupEarned has to run before amounts are read or changed, since the
 * earned property is used without a null check; SetupCollected is what turns the split on.
 */
#include "framework/levels_economy/currencies/GameCurrencyCollectModel.h"

#include "foundation/tools/NumberExtensions.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrvelCore::Game::Currencies {

float NarrowAmount(double amount) {
    constexpr double largest = std::numeric_limits<float>::max();
    // The limit is applied while the value is still a double, because converting one beyond the
    // float range is undefined: 1e300 becomes the largest float.
    return static_cast<float>(std::clamp(amount, -largest, largest));
}

GameCurrencyCollectModel::~GameCurrencyCollectModel() = default;

// ---- derived values ----

double GameCurrencyCollectModel::Stored(Property& property, bool& reported) {
    const double value = property.value();
    if (std::isfinite(value) && value >= 0.0) {
        return value;
    }
    // Each property has its own flag, so a bad value is logged once and not on every read. The
    // stored value itself is left untouched until the next write.
    if (!reported) {
        reported = true;
        Log::Error(
            Log::Format("Currency \"{0}\": the stored amount {1} under \"{2}\" is not a finite amount of 0 "
                        "or more; it reads as 0",
                        name(), value, property.key()));
    }
    return 0.0;
}

double GameCurrencyCollectModel::earned() {
    // ClampHolds keeps the hold no larger than the stored amount, so the difference doesn't go
    // below 0.
    return StoredEarned() - _earnedHold;
}

void GameCurrencyCollectModel::SetEarned(double value) {
    if (RefusedAmount(value, "earned")) {
        return;
    }
    // Sends no onChange. Lowering the amount may shrink the hold: with 10 stored and 4 held,
    // setting 3 cuts the hold to 3 and earned() reads 0.
    _earnedSaveProperty->SetValue(std::max(value, 0.0));
    ClampHolds();
}

double GameCurrencyCollectModel::collected() {
    if (!_split) {
        return earned();
    }
    return StoredCollected() + _collectedRuntime - _collectedHold;
}

double GameCurrencyCollectModel::total() {
    // Without a split collected() is earned() itself, and adding the two would count the balance
    // twice.
    return _split ? earned() + collected() : earned();
}

double GameCurrencyCollectModel::collectedDuringLevel() {
    return _split ? _collectedDuringLevel : earned();
}

double GameCurrencyCollectModel::collectedDuringLevelWithMultiplier() {
    // For example, 3 collected at a multiplier of 1.5 is 4.5 and rounds to 4, while 5 gives 7.5
    // and rounds to 8.
    return Tools::NumberExtensions::RoundToNearest(collectedDuringLevel() * static_cast<double>(_multiplier),
                                                   1.0f);
}

bool GameCurrencyCollectModel::allowToSave() const {
    return _earnedSaveProperty->allowWriting();
}

void GameCurrencyCollectModel::SetAllowToSave(bool value) {
    _earnedSaveProperty->SetAllowWriting(value);
    if (_split) {
        _collectedSaveProperty->SetAllowWriting(value);
    }
}

// ---- set-up ----

void GameCurrencyCollectModel::SetupEarned(const std::string& saveKey, double startAmount) {
    if (!std::isfinite(startAmount) || startAmount < 0.0) {
        Log::Error(
            Log::Format("Currency \"{0}\": the start amount {1} of \"{2}\" is not a finite amount of 0 or "
                        "more; it starts at 0",
                        name(), startAmount, saveKey));
        startAmount = 0.0;
    }
    _earnedSaveProperty = std::make_unique<Property>(saveKey, startAmount);
}

void GameCurrencyCollectModel::SetupCollected(const std::string& saveKey,
                                              SaveProperties::Api::Domain domain) {
    _split = true;
    _collectedSaveProperty = std::make_unique<Property>(saveKey, 0.0, std::move(domain));
    // Starts the level's figure from what an earlier session left stored. The split flag and the
    // property must be set first, or collected() would answer with the earned amount.
    _collectedDuringLevel = collected();
}

// ---- changes ----

bool GameCurrencyCollectModel::RefusedAmount(double amount, const char* operation) {
    // Negative amounts pass; the callers stop the resulting balance at 0.
    if (std::isfinite(amount)) {
        return false;
    }
    Log::Error(Log::Format("Currency \"{0}\": {1} of {2} refused, the amount is not a finite number", name(),
                           operation, amount));
    return true;
}

// Needed after every write that can lower a stored amount, or a hold could exceed it and readers
// would see a negative balance. The upper bounds can't be negative, as std::clamp requires,
// because Stored() returns at least 0 and the runtime amount is kept at 0 or more.
void GameCurrencyCollectModel::ClampHolds() {
    _earnedHold = std::clamp(_earnedHold, 0.0, StoredEarned());
    if (_split) {
        _collectedHold = std::clamp(_collectedHold, 0.0, StoredCollected() + _collectedRuntime);
    }
}

void GameCurrencyCollectModel::TrackEarn(double amount, const std::string& resourceType,
                                         const std::string& resourceId) {
    if (gameResourceAnalytics != nullptr) {
        gameResourceAnalytics->TrackGameResourceEventEarn(name(), NarrowAmount(amount), resourceType,
                                                          resourceId);
    }
}

void GameCurrencyCollectModel::Earn(double amount, const std::string& resourceType,
                                    const std::string& resourceId, bool dispatchChangeImmediately) {
    if (RefusedAmount(amount, "Earn")) {
        return;
    }
    // With 100 stored, a held gain of 20 stores 120 and sets the hold to 20, so earned() still
    // reads 100 until ReleaseEarned(20) lets it show 120.
    _earnedSaveProperty->SetValue(std::max(StoredEarned() + amount, 0.0));
    if (!dispatchChangeImmediately) {
        _earnedHold += amount;
    }
    ClampHolds();
    if (dispatchChangeImmediately) {
        DispatchChange(EarnedCode);
    }
    TrackEarn(amount, resourceType, resourceId);
}

void GameCurrencyCollectModel::Collect(double amount, const std::string& resourceType,
                                       const std::string& resourceId, bool dispatchChangeImmediately,
                                       bool writeToRuntime) {
    if (!_split) {
        // There is only one amount here, so writeToRuntime has no effect.
        Earn(amount, resourceType, resourceId, dispatchChangeImmediately);
        return;
    }
    if (RefusedAmount(amount, "Collect")) {
        return;
    }
    // A runtime gain counts in collected() like a stored one, but stays in memory and is not
    // written by Save().
    if (writeToRuntime) {
        _collectedRuntime = std::max(_collectedRuntime + amount, 0.0);
    } else {
        _collectedSaveProperty->SetValue(std::max(StoredCollected() + amount, 0.0));
    }
    ClampHolds(); // a negative amount may have taken part of what was held
    // Recorded before the new hold hides the amount: what is held was collected in this level too.
    _collectedDuringLevel = collected();
    if (!dispatchChangeImmediately) {
        _collectedHold += amount;
    }
    ClampHolds();
    if (dispatchChangeImmediately) {
        DispatchChange(CollectCode);
    }
    TrackEarn(amount, resourceType, resourceId);
}

void GameCurrencyCollectModel::Use(double amount, const std::string& resourceType,
                                   const std::string& resourceId, bool dispatchChangeImmediately) {
    if (RefusedAmount(amount, "Use")) {
        return;
    }
    const double before = StoredEarned();
    _earnedSaveProperty->SetValue(std::max(before - amount, 0.0));
    ClampHolds();
    // Measured from the stored balance, so holds play no part: using 50 of 30 takes 30. onUse is
    // sent even when the change is not announced, and its listeners already see the reduced
    // balance.
    const double taken = before - StoredEarned();
    onUse.Dispatch(taken);
    if (dispatchChangeImmediately) {
        DispatchChange(0);
    }
    if (gameResourceAnalytics != nullptr) {
        gameResourceAnalytics->TrackGameResourceEventSpend(name(), NarrowAmount(taken), resourceType,
                                                           resourceId);
    }
}

void GameCurrencyCollectModel::ReleaseEarned(int amount) {
    // Reveals part of a held gain without touching storage. Releasing more than is held stops at
    // 0, and the change is announced even if nothing was held.
    _earnedHold = std::max(_earnedHold - amount, 0.0);
    DispatchChange(0);
}

void GameCurrencyCollectModel::ReleaseCollected(int amount) {
    if (!_split) {
        ReleaseEarned(amount);
        return;
    }
    _collectedHold = std::max(_collectedHold - amount, 0.0);
    DispatchChange(0);
}

void GameCurrencyCollectModel::AccumulateCollectedToEarn() {
    // With 100 earned, 10 collected in a split level and a multiplier of 2, the stored amount
    // becomes 120. Clearing the collected amounts also brings their hold to 0 in ClampHolds, while
    // a hold on earned stays. The level's figure and the multiplier are kept, so the result can
    // still be read afterwards.
    const double gained = collectedDuringLevelWithMultiplier();
    _earnedSaveProperty->SetValue(std::max(StoredEarned() + gained, 0.0));
    if (_split) {
        _collectedSaveProperty->SetValue(0.0);
        _collectedRuntime = 0.0;
    }
    ClampHolds();
    DispatchChange(0);
}

void GameCurrencyCollectModel::SetMultiplier(float value) {
    // Has to be tested on its own: NaN compares false with 1 and would slip through the check
    // below.
    if (!std::isfinite(value)) {
        Log::Error("Multiplier must be a finite number.");
        return;
    }
    if (value < 1.0f) {
        Log::Error("Multiplier can't be less 1.");
        return;
    }
    _multiplier = value;
}

void GameCurrencyCollectModel::Save() {
    _earnedSaveProperty->Save();
    if (_collectedSaveProperty) {
        _collectedSaveProperty->Save();
    }
}

void GameCurrencyCollectModel::Dispose() {
    // Both properties are optional here, so disposing a model that was never set up does nothing.
    if (_earnedSaveProperty) {
        _earnedSaveProperty->Dispose();
    }
    if (_collectedSaveProperty) {
        _collectedSaveProperty->Dispose();
    }
}

} // namespace OrvelCore::Game::Currencies
