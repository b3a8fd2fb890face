/*
 * Defines the vocabulary of ad events and the channels that deliver them. An AdEvent with its
 * AdEventPayload goes into Quillon::Raise, which picks the matching subject in SdkEvents and
 * passes on just the payload parts that subject takes. The enum, the subjects, EventName and the
 * switches in Raise must therefore change together.
 */
#pragma once

#include "platform/reactive/Subject.h"
#include "platform/sdk/QuillonTypes.h"

#include <string>

namespace QuillonSdk {

// Every event the SDK raises.
enum class AdEvent {
    Initialized,
    BannerLoaded,
    BannerLoadFailed,
    // The timed flow in Quillon does not raise the click, screen and left-application events or
    // InterstitialLoadFailed; they come through SdkControl::Raise.
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialClosed,
    RewardedVideoClicked,
    RewardedVideoClosed,
    RewardedVideoAvailabilityChanged,
    RewardedVideoStarted,
    RewardedVideoRewarded,
    RewardedVideoShowFailed,
};

// What an event carries; each event reads the parts its callback takes.
struct AdEventPayload {
    AdInfo info;
    int rewardAmount = 0;   // RewardedVideoRewarded
    bool available = false; // RewardedVideoAvailabilityChanged
    std::string text;       // BannerScreenPresented
};

const char* EventName(AdEvent event);

// The SDK's callbacks, raised on the main thread. Subscribers are called in subscription order.
struct SdkEvents {
    Reactive::Subject<> onInitialized;

    Reactive::Subject<AdInfo> onBannerLoaded;
    Reactive::Subject<AdInfo> onBannerLoadFailed;
    Reactive::Subject<AdInfo> onBannerClicked;
    Reactive::Subject<std::string> onBannerScreenPresented;
    Reactive::Subject<> onBannerScreenDismissed;
    Reactive::Subject<> onBannerLeftApplication;

    Reactive::Subject<AdInfo> onInterstitialReady;
    Reactive::Subject<AdInfo> onInterstitialLoadFailed;
    Reactive::Subject<AdInfo> onInterstitialShowSucceeded;
    Reactive::Subject<AdInfo> onInterstitialShowFailed;
    Reactive::Subject<AdInfo> onInterstitialClicked;
    Reactive::Subject<AdInfo> onInterstitialClosed;

    Reactive::Subject<AdInfo> onRewardedVideoClicked;
    Reactive::Subject<AdInfo> onRewardedVideoClosed;
    // Carries true once a video has loaded and false when an accepted show takes it; a refused
    // show does not raise it.
    Reactive::Subject<bool> onRewardedVideoAvailabilityChanged;
    Reactive::Subject<AdInfo> onRewardedVideoStarted;
    Reactive::Subject<AdInfo, Reward> onRewardedVideoRewarded;
    Reactive::Subject<AdInfo> onRewardedVideoShowFailed;
};

} // namespace QuillonSdk
