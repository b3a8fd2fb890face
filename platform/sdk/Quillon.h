#pragma once

#include "platform/engine/core/FrameHook.h"
#include "platform/sdk/QuillonAnalytics.h"
#include "platform/sdk/QuillonEvents.h"
#include "platform/sdk/QuillonTypes.h"
#include "platform/sdk/SdkRecord.h"
#include "platform/sdk/SdkRecorder.h"
#include "platform/sdk/SdkSettings.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace QuillonSdk {

class SdkControl;

// A local stand-in for the publisher's advertising and analytics SDK: one per engine world, made on
// first use. Everything runs on the main thread and is timed by the world's real time, so ads play
// while the game's time scale is 0.
//
// It initialises initializeDelay seconds after it is made (raising onInitialized once). An
// interstitial and a rewarded video each become available loadTime seconds after it is made and
// after the end of each show. A show plays for duration seconds and ends by its outcome (queued by a
// test, else the settings'): see SdkSettings. The outcome of a show and the availability of an ad are
// raised as events from the next frame on, never inside the call. A banner load ends in loaded or
// load failed (bannerFails) loadTime seconds later, or within the call when loadTime is 0.
//
// Every analytics call, ad call and ad event is recorded (see SdkRecorder).
class Quillon {
public:
    explicit Quillon(Engine::World& world);
    ~Quillon();
    Quillon(const Quillon&) = delete;
    Quillon& operator=(const Quillon&) = delete;

    // The current world's SDK. Throws std::logic_error when no world exists.
    static Quillon& Instance();
    static QuillonAnalytics& DefaultAnalytics();
    static SdkEvents& Events();

    bool IsInitialized() const { return _initialized; }

    void LoadBanner(BannerSize size, BannerPosition position, const std::optional<std::string>& placementId,
                    Color backgroundColor);
    void ShowBanner(const std::optional<std::string>& placementId);
    void HideBanner(const std::optional<std::string>& placementId);
    void DestroyBanner(const std::optional<std::string>& placementId);

    bool IsInterstitialAvailable(const std::optional<std::string>& placementId);
    void ShowInterstitial(const std::string& placementName, const std::optional<std::string>& placementId);
    bool IsRewardedVideoAdAvailable(const std::optional<std::string>& placementId);
    void ShowRewardedVideoAd(const std::string& placementName, const std::optional<std::string>& placementId);

    void TrackDesignEvent(const std::string& eventName, float eventValue);
    void TrackResourceEvent(FlowType flowType, const std::string& currency, float amount,
                            const std::string& resourceType, const std::string& resourceId);

    const SdkSettings& settings() const { return _settings; }
    const std::vector<SdkRecord>& records() const { return _recorder.records(); }
    const std::filesystem::path& eventsFile() const { return _recorder.eventsFile(); }

private:
    friend class QuillonAnalytics;
    friend class SdkControl;

    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };
    // One ad format's load state.
    struct AdSlot {
        bool available = false;
        double availableAt = 0.0;
    };

    double Now() const;
    void Begin();
    void Tick();
    void Schedule(double due, std::function<void()> run);
    void Record(SdkRecord::Kind kind, std::string name, std::vector<SdkRecord::Field> fields);
    void EndShow(AdSlot& slot);
    void RaiseBannerOutcome(bool fails);
    // Records the event and delivers it to its subscribers.
    void Raise(AdEvent event, const AdEventPayload& payload);

    Engine::World& _world;
    SdkSettings _settings;
    SdkRecorder _recorder;
    QuillonAnalytics _analytics;
    SdkEvents _events;
    Engine::FrameHook _hook;

    bool _initialized = false;
    double _initializeAt = 0.0; // negative: never
    AdSlot _interstitial;
    AdSlot _rewarded;
    bool _showing = false;
    std::deque<InterstitialOutcome> _interstitialOutcomes;
    std::deque<std::pair<RewardedOutcome, int>> _rewardedOutcomes;
    std::vector<Pending> _pending;
    std::uint64_t _nextOrder = 0;
    // Bumped by a restart: work scheduled before it is dropped.
    std::uint64_t _generation = 0;
};

} // namespace QuillonSdk
