/*
 * Simulates an ad and analytics SDK inside the process: calls are recorded, and ad results come
 * back as events. Show calls, and banner loads that take time, queue closures with a due time in
 * _pending. Tick, run from the world's Update hook, first makes loaded ads available and then runs
 * the closures that are due; these lead to Raise, which records an event and passes it to its
 * subject. Both ad slots share _showing, so a show of one format blocks the other too. Begin
 * derives the timers from _settings, so the settings must be in place before it runs.
 */
#include "platform/sdk/Quillon.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace QuillonSdk {

namespace {

// Later than any finite clock reading, so the now >= _initializeAt test in Tick cannot pass.
constexpr double never = std::numeric_limits<double>::infinity();

// An absent id is recorded as monostate, so a record tells "none given" apart from any id that was
// given.
SdkRecord::Value PlacementIdValue(const std::optional<std::string>& placementId) {
    if (!placementId) {
        return std::monostate{};
    }
    return *placementId;
}

// The ready event and the banner outcomes pass no placement id; only the show calls supply one.
AdInfo InfoOf(const char* adType, const std::string& placementId = {}) {
    return AdInfo{placementId, adType};
}

// The other payload parts keep their defaults, so a reward amount must be set on the result
// afterwards.
AdEventPayload With(const AdInfo& info) {
    AdEventPayload payload;
    payload.info = info;
    return payload;
}

std::string ColorText(const Color& color) {
    std::string text = "(";
    text.append(Log::ToText(color.r)).append(", ").append(Log::ToText(color.g)).append(", ");
    text.append(Log::ToText(color.b)).append(", ").append(Log::ToText(color.a)).append(")");
    return text;
}

// The path operator lets an absolute eventsFile replace the persistent data path; a relative one
// is placed under it.
std::filesystem::path EventsPath(const SdkSettings& settings) {
    return Engine::Application::persistentDataPath() / settings.eventsFile;
}

} // namespace

// ---- events ----

const char* EventName(AdEvent event) {
    switch (event) {
    case AdEvent::Initialized:
        return "Initialized";
    case AdEvent::BannerLoaded:
        return "BannerLoaded";
    case AdEvent::BannerLoadFailed:
        return "BannerLoadFailed";
    case AdEvent::BannerClicked:
        return "BannerClicked";
    case AdEvent::BannerScreenPresented:
        return "BannerScreenPresented";
    case AdEvent::BannerScreenDismissed:
        return "BannerScreenDismissed";
    case AdEvent::BannerLeftApplication:
        return "BannerLeftApplication";
    case AdEvent::InterstitialReady:
        return "InterstitialReady";
    case AdEvent::InterstitialLoadFailed:
        return "InterstitialLoadFailed";
    case AdEvent::InterstitialShowSucceeded:
        return "InterstitialShowSucceeded";
    case AdEvent::InterstitialShowFailed:
        return "InterstitialShowFailed";
    case AdEvent::InterstitialClicked:
        return "InterstitialClicked";
    case AdEvent::InterstitialClosed:
        return "InterstitialClosed";
    case AdEvent::RewardedVideoClicked:
        return "RewardedVideoClicked";
    case AdEvent::RewardedVideoClosed:
        return "RewardedVideoClosed";
    case AdEvent::RewardedVideoAvailabilityChanged:
        return "RewardedVideoAvailabilityChanged";
    case AdEvent::RewardedVideoStarted:
        return "RewardedVideoStarted";
    case AdEvent::RewardedVideoRewarded:
        return "RewardedVideoRewarded";
    case AdEvent::RewardedVideoShowFailed:
        return "RewardedVideoShowFailed";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets the
    // compiler warn when a new one is not handled.
    return "?";
}

// ---- the SDK ----

Quillon::Quillon(Engine::World& world)
    : _world(world)
    , _settings(SdkSettings::FromFile(SdkSettings::DefaultSettingsFile()))
    , _recorder(EventsPath(_settings))
    , _analytics(*this) {
    _hook = world.AddHook(Engine::FramePhase::Update, [this] { Tick(); });
    Begin();
}

Quillon::~Quillon() = default;

// Looked up in the current world on each call, so a reference that is kept does not follow a
// change of world.
Quillon& Quillon::Instance() {
    return Engine::World::current().Service<Quillon>();
}

QuillonAnalytics& Quillon::DefaultAnalytics() {
    return Instance()._analytics;
}

SdkEvents& Quillon::Events() {
    return Instance()._events;
}

double Quillon::Now() const {
    return _world.clock().realtimeSinceStartup;
}

// Sets the state of a fresh start, for the constructor and for SdkControl::Restart. With the clock
// at 5, initializeDelay 1 and loadTime 2, initialisation is due at 6 and both ads at 7. _nextOrder
// is left alone because it only has to keep growing.
void Quillon::Begin() {
    ++_generation;
    _pending.clear();
    _initialized = false;
    _showing = false;
    _interstitialOutcomes.clear();
    _rewardedOutcomes.clear();
    const double now = Now();
    // A negative delay means initialisation never comes by itself; 0 means the first Tick raises
    // it.
    _initializeAt = _settings.initializeDelay < 0.0 ? never : now + _settings.initializeDelay;
    _interstitial = AdSlot{false, now + _settings.loadTime};
    _rewarded = AdSlot{false, now + _settings.loadTime};
}

void Quillon::Tick() {
    const double now = Now();
    if (!_initialized && now >= _initializeAt) {
        Raise(AdEvent::Initialized, {});
    }
    // A running show holds back loading of both formats. An ad whose time passes during a show
    // becomes available in the first Tick that starts after the show has ended, since this check
    // precedes the queued work below.
    if (!_interstitial.available && !_showing && now >= _interstitial.availableAt) {
        _interstitial.available = true;
        Raise(AdEvent::InterstitialReady, With(InfoOf("Interstitial")));
    }
    if (!_rewarded.available && !_showing && now >= _rewarded.availableAt) {
        // Set before raising, so a subscriber that asks for availability or shows the ad at once
        // finds it ready.
        _rewarded.available = true;
        AdEventPayload payload;
        payload.available = true;
        Raise(AdEvent::RewardedVideoAvailabilityChanged, payload);
    }
    // Due work in time order, equal times in the order scheduled; work scheduled meanwhile for now
    // runs in this pass too.
    while (true) {
        // _pending is unsorted, so the earliest entry is searched for again on each round; the
        // work just run may have added or cleared entries.
        const auto next =
            std::min_element(_pending.begin(), _pending.end(), [](const Pending& a, const Pending& b) {
                return a.due < b.due || (a.due == b.due && a.order < b.order);
            });
        if (next == _pending.end() || next->due > now) {
            break;
        }
        // Moved out and erased before the call, because run may schedule more work or restart the
        // SDK. Either changes _pending, which would invalidate the iterator and destroy a function
        // still executing inside it.
        std::function<void()> run = std::move(next->run);
        _pending.erase(next);
        run();
    }
}

// Queues work for a Tick whose clock has reached due; it never runs inside this call. The order
// number settles ties: with duration 0 the start and the end of a show share a due time, and the
// start still runs first because it was scheduled first.
void Quillon::Schedule(double due, std::function<void()> run) {
    // Captured by value, so the work does nothing if Begin has moved _generation on by the time it
    // runs.
    const std::uint64_t generation = _generation;
    _pending.push_back(Pending{due, _nextOrder++, [this, generation, run = std::move(run)] {
                                   if (generation == _generation) {
                                       run();
                                   }
                               }});
}

void Quillon::Record(SdkRecord::Kind kind, std::string name, std::vector<SdkRecord::Field> fields) {
    _recorder.Add(SdkRecord{kind, std::move(name), std::move(fields), Now()});
}

// Handles events from the timed flow and those raised by hand through SdkControl. Apart from
// _initialized it changes no SDK state: raising InterstitialClosed by hand neither ends a show nor
// starts a reload.
void Quillon::Raise(AdEvent event, const AdEventPayload& payload) {
    if (event == AdEvent::Initialized && _initialized) {
        return; // raised once
    }
    std::vector<SdkRecord::Field> fields;
    switch (event) {
    case AdEvent::Initialized:
    case AdEvent::BannerScreenDismissed:
    case AdEvent::BannerLeftApplication:
        break;
    case AdEvent::BannerScreenPresented:
        fields.push_back({"text", payload.text});
        break;
    case AdEvent::RewardedVideoAvailabilityChanged:
        fields.push_back({"available", payload.available});
        break;
    case AdEvent::RewardedVideoRewarded:
        fields.push_back({"placementId", payload.info.placementId});
        fields.push_back({"adType", payload.info.adType});
        fields.push_back({"rewardAmount", payload.rewardAmount});
        break;
    // Events that carry just an AdInfo land here. A new event with other data needs its own case,
    // and each new event needs one in the delivery switch below, or it is recorded but reaches no
    // subscriber.
    default:
        fields.push_back({"placementId", payload.info.placementId});
        fields.push_back({"adType", payload.info.adType});
        break;
    }
    // Recorded before delivery, so whatever a subscriber causes in response is recorded after the
    // event that led to it.
    Record(SdkRecord::Kind::AdEvent, EventName(event), std::move(fields));

    SdkEvents& events = _events;
    const AdInfo& info = payload.info;
    switch (event) {
    case AdEvent::Initialized:
        // Set before subscribers run, so they see IsInitialized as true and a nested raise returns
        // early. An Initialized raised by hand also stops Tick from raising it later.
        _initialized = true;
        events.onInitialized.OnNext();
        break;
    case AdEvent::BannerLoaded:
        events.onBannerLoaded.OnNext(info);
        break;
    case AdEvent::BannerLoadFailed:
        events.onBannerLoadFailed.OnNext(info);
        break;
    case AdEvent::BannerClicked:
        events.onBannerClicked.OnNext(info);
        break;
    case AdEvent::BannerScreenPresented:
        events.onBannerScreenPresented.OnNext(payload.text);
        break;
    case AdEvent::BannerScreenDismissed:
        events.onBannerScreenDismissed.OnNext();
        break;
    case AdEvent::BannerLeftApplication:
        events.onBannerLeftApplication.OnNext();
        break;
    case AdEvent::InterstitialReady:
        events.onInterstitialReady.OnNext(info);
        break;
    case AdEvent::InterstitialLoadFailed:
        events.onInterstitialLoadFailed.OnNext(info);
        break;
    case AdEvent::InterstitialShowSucceeded:
        events.onInterstitialShowSucceeded.OnNext(info);
        break;
    case AdEvent::InterstitialShowFailed:
        events.onInterstitialShowFailed.OnNext(info);
        break;
    case AdEvent::InterstitialClicked:
        events.onInterstitialClicked.OnNext(info);
        break;
    case AdEvent::InterstitialClosed:
        events.onInterstitialClosed.OnNext(info);
        break;
    case AdEvent::RewardedVideoClicked:
        events.onRewardedVideoClicked.OnNext(info);
        break;
    case AdEvent::RewardedVideoClosed:
        events.onRewardedVideoClosed.OnNext(info);
        break;
    case AdEvent::RewardedVideoAvailabilityChanged:
        events.onRewardedVideoAvailabilityChanged.OnNext(payload.available);
        break;
    case AdEvent::RewardedVideoStarted:
        events.onRewardedVideoStarted.OnNext(info);
        break;
    case AdEvent::RewardedVideoRewarded:
        events.onRewardedVideoRewarded.OnNext(info, Reward{payload.rewardAmount});
        break;
    case AdEvent::RewardedVideoShowFailed:
        events.onRewardedVideoShowFailed.OnNext(info);
        break;
    }
}

// ---- banner ----

void Quillon::LoadBanner(BannerSize size, BannerPosition position,
                         const std::optional<std::string>& placementId, Color backgroundColor) {
    Record(SdkRecord::Kind::AdCall, "LoadBanner",
           {{"size", static_cast<int>(size)},
            {"position", static_cast<int>(position)},
            {"placementId", PlacementIdValue(placementId)},
            {"backgroundColor", ColorText(backgroundColor)}});
    // Read at the time of the call, so a later Configure does not change the outcome of a load
    // already under way.
    const bool fails = _settings.bannerFails;
    // With no load time the outcome is delivered before LoadBanner returns, so callers must be
    // subscribed already. With loadTime 2 at clock 10 it is due at 12 instead.
    if (_settings.loadTime <= 0.0) {
        RaiseBannerOutcome(fails);
        return;
    }
    Schedule(Now() + _settings.loadTime, [this, fails] { RaiseBannerOutcome(fails); });
}

// The event names only the ad type; the placement passed to LoadBanner stays in that call's
// record.
void Quillon::RaiseBannerOutcome(bool fails) {
    Raise(fails ? AdEvent::BannerLoadFailed : AdEvent::BannerLoaded, With(InfoOf("Banner")));
}

void Quillon::ShowBanner(const std::optional<std::string>& placementId) {
    Record(SdkRecord::Kind::AdCall, "ShowBanner", {{"placementId", PlacementIdValue(placementId)}});
}

void Quillon::HideBanner(const std::optional<std::string>& placementId) {
    Record(SdkRecord::Kind::AdCall, "HideBanner", {{"placementId", PlacementIdValue(placementId)}});
}

void Quillon::DestroyBanner(const std::optional<std::string>& placementId) {
    Record(SdkRecord::Kind::AdCall, "DestroyBanner", {{"placementId", PlacementIdValue(placementId)}});
}

// ---- interstitial and rewarded video ----

bool Quillon::IsInterstitialAvailable(const std::optional<std::string>& placementId) {
    // The same condition that ShowInterstitial tests, so a show that directly follows a true
    // answer is accepted. Each query is recorded with its answer, so polling adds a record every
    // time.
    const bool available = _interstitial.available && !_showing;
    Record(SdkRecord::Kind::AdCall, "IsInterstitialAvailable",
           {{"placementId", PlacementIdValue(placementId)}, {"result", available}});
    return available;
}

bool Quillon::IsRewardedVideoAdAvailable(const std::optional<std::string>& placementId) {
    const bool available = _rewarded.available && !_showing;
    Record(SdkRecord::Kind::AdCall, "IsRewardedVideoAdAvailable",
           {{"placementId", PlacementIdValue(placementId)}, {"result", available}});
    return available;
}

// Runs before the closing events are raised, so their subscribers can already show the other
// format if it is loaded. The reload counts from the current clock, not from the planned end: a
// show due to end at 12 but handled in a frame at 13 with loadTime 2 is available again from 15.
// Even with loadTime 0 the same format has to wait for the next Tick.
void Quillon::EndShow(AdSlot& slot) {
    _showing = false;
    slot.available = false;
    slot.availableAt = Now() + _settings.loadTime;
}

void Quillon::ShowInterstitial(const std::string& placementName,
                               const std::optional<std::string>& placementId) {
    Record(SdkRecord::Kind::AdCall, "ShowInterstitial",
           {{"placementName", placementName}, {"placementId", PlacementIdValue(placementId)}});
    const AdInfo info = InfoOf("Interstitial", placementId.value_or(""));
    const double now = Now();
    // A refused show returns before the queue is read, so it uses up no queued outcome, and it
    // leaves the slot and any running show untouched.
    if (_showing || !_interstitial.available) {
        // Nothing to show: the failure comes as an event, as the outcome of a show does.
        Schedule(now, [this, info] { Raise(AdEvent::InterstitialShowFailed, With(info)); });
        return;
    }
    InterstitialOutcome outcome = _settings.interstitialOutcome;
    if (!_interstitialOutcomes.empty()) {
        outcome = _interstitialOutcomes.front();
        _interstitialOutcomes.pop_front();
    }
    // Claimed during the call, not when the queued work runs, so a second show in the same frame
    // is refused.
    _interstitial.available = false;
    _showing = true;
    const double end = now + _settings.duration;
    switch (outcome) {
    case InterstitialOutcome::Close:
        Schedule(now, [this, info] { Raise(AdEvent::InterstitialShowSucceeded, With(info)); });
        Schedule(end, [this, info] {
            EndShow(_interstitial);
            Raise(AdEvent::InterstitialClosed, With(info));
        });
        break;
    // A failed show still uses up the ad: EndShow starts a new load, unlike the refusal above. It
    // fails at once, without waiting for the duration.
    case InterstitialOutcome::ShowFail:
        Schedule(now, [this, info] {
            EndShow(_interstitial);
            Raise(AdEvent::InterstitialShowFailed, With(info));
        });
        break;
    // The missing event is the close. The show must still end through EndShow, or _showing would
    // stay true and block both formats.
    case InterstitialOutcome::NoClose:
        Schedule(now, [this, info] { Raise(AdEvent::InterstitialShowSucceeded, With(info)); });
        Schedule(end, [this] { EndShow(_interstitial); });
        break;
    }
}

void Quillon::ShowRewardedVideoAd(const std::string& placementName,
                                  const std::optional<std::string>& placementId) {
    Record(SdkRecord::Kind::AdCall, "ShowRewardedVideoAd",
           {{"placementName", placementName}, {"placementId", PlacementIdValue(placementId)}});
    const AdInfo info = InfoOf("RewardedVideo", placementId.value_or(""));
    const double now = Now();
    if (_showing || !_rewarded.available) {
        Schedule(now, [this, info] { Raise(AdEvent::RewardedVideoShowFailed, With(info)); });
        return;
    }
    RewardedOutcome outcome = _settings.rewardedOutcome;
    int amount = _settings.rewardAmount;
    if (!_rewardedOutcomes.empty()) {
        // A queued entry replaces the outcome and the amount together, so the settings' amount
        // does not apply to it.
        std::tie(outcome, amount) = _rewardedOutcomes.front();
        _rewardedOutcomes.pop_front();
    }
    _rewarded.available = false;
    _showing = true;
    const double end = now + _settings.duration;
    // Scheduled ahead of the outcome with the same due time, so subscribers hear that the ad is
    // gone before they hear that it started or failed.
    Schedule(now, [this] {
        AdEventPayload payload;
        payload.available = false;
        Raise(AdEvent::RewardedVideoAvailabilityChanged, payload);
    });
    switch (outcome) {
    case RewardedOutcome::Reward:
        Schedule(now, [this, info] { Raise(AdEvent::RewardedVideoStarted, With(info)); });
        // With the clock at 10 and duration 5, the start is due at 10 and this at 15. The reward
        // comes before the close, so a subscriber to the close can already know whether a reward
        // was earned.
        Schedule(end, [this, info, amount] {
            EndShow(_rewarded);
            AdEventPayload rewarded = With(info);
            rewarded.rewardAmount = amount;
            Raise(AdEvent::RewardedVideoRewarded, rewarded);
            Raise(AdEvent::RewardedVideoClosed, With(info));
        });
        break;
    // Same timing as a rewarded show but without the reward event, so a close alone does not mean
    // the player earned anything.
    case RewardedOutcome::Skip:
        Schedule(now, [this, info] { Raise(AdEvent::RewardedVideoStarted, With(info)); });
        Schedule(end, [this, info] {
            EndShow(_rewarded);
            Raise(AdEvent::RewardedVideoClosed, With(info));
        });
        break;
    case RewardedOutcome::ShowFail:
        Schedule(now, [this, info] {
            EndShow(_rewarded);
            Raise(AdEvent::RewardedVideoShowFailed, With(info));
        });
        break;
    // Both events come in one piece of work with no start before them, so subscribers must cope
    // with a close for a video that never started.
    case RewardedOutcome::ShowFailThenClose:
        Schedule(now, [this, info] {
            EndShow(_rewarded);
            Raise(AdEvent::RewardedVideoShowFailed, With(info));
            Raise(AdEvent::RewardedVideoClosed, With(info));
        });
        break;
    case RewardedOutcome::NoClose:
        Schedule(now, [this, info] { Raise(AdEvent::RewardedVideoStarted, With(info)); });
        Schedule(end, [this] { EndShow(_rewarded); });
        break;
    }
}

// ---- analytics ----

void Quillon::TrackDesignEvent(const std::string& eventName, float eventValue) {
    // Widening the float keeps its exact value, so 0.1f is recorded as roughly 0.100000001.
    Record(SdkRecord::Kind::Analytics, "TrackDesignEvent",
           {{"eventName", eventName}, {"eventValue", static_cast<double>(eventValue)}});
}

void Quillon::TrackResourceEvent(FlowType flowType, const std::string& currency, float amount,
                                 const std::string& resourceType, const std::string& resourceId) {
    // Enums are recorded as their integer values, Source as 1 and Sink as 2, so renumbering them
    // changes what the records mean.
    Record(SdkRecord::Kind::Analytics, "TrackResourceEvent",
           {{"flowType", static_cast<int>(flowType)},
            {"currency", currency},
            {"amount", static_cast<double>(amount)},
            {"resourceType", resourceType},
            {"resourceId", resourceId}});
}

void QuillonAnalytics::LevelStarted(const std::string& progressionId) {
    _sdk.Record(SdkRecord::Kind::Analytics, "LevelStarted", {{"progressionId", progressionId}});
}

void QuillonAnalytics::LevelCompleted() {
    // Carries no level id; a reader of the records has to take it from the preceding LevelStarted.
    _sdk.Record(SdkRecord::Kind::Analytics, "LevelCompleted", {});
}

void QuillonAnalytics::LevelFailed() {
    _sdk.Record(SdkRecord::Kind::Analytics, "LevelFailed", {});
}

void QuillonAnalytics::TutorialStepStarted(const std::string& tutorialStep) {
    _sdk.Record(SdkRecord::Kind::Analytics, "TutorialStepStarted", {{"tutorialStep", tutorialStep}});
}

void QuillonAnalytics::TutorialStepCompleted() {
    _sdk.Record(SdkRecord::Kind::Analytics, "TutorialStepCompleted", {});
}

void QuillonAnalytics::SuggestedRewardedAd(const std::string& placementName, PlacementType placementType) {
    // Only notes that an offer was made; it neither checks nor changes the rewarded slot.
    _sdk.Record(SdkRecord::Kind::Analytics, "SuggestedRewardedAd",
                {{"placementName", placementName}, {"placementType", static_cast<int>(placementType)}});
}

} // namespace QuillonSdk
