#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/remoteconfig/RemoteConfigApi.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::RemoteConfig::Values {

// A typed setting that the remote configuration may override. It starts at the type's zero value with
// origin Default (its defaultValue is what the fetcher is handed, not a start value); at each
// completion of the fetcher it takes the completion's origin, re-reads its key and dispatches
// onUpdated, also when the value did not change. Its subscription ends with it.
template <typename T>
class RemoteConfigValue : public Api::IRemoteConfigValue<T> {
public:
    static void Describe(Engine::ClassInfo<RemoteConfigValue, Engine::NoBase, Api::IRemoteConfigValue<>,
                                           Api::IRemoteConfigValue<T>>& c) {
        c.Inject("remoteConfigFetcher", &RemoteConfigValue::remoteConfigFetcher);
    }

    Api::IRemoteConfigFetcher* remoteConfigFetcher = nullptr;
    OrvelSignals::TheSignal<> onUpdated;

    ~RemoteConfigValue() override {
        if (_subscription != nullptr) {
            _subscription->Off();
        }
    }

    const T& value() const override { return _value; }
    Api::RemoteConfigOrigin origin() const override { return _origin; }
    // Asks the fetcher to fetch; the value changes only when the fetch completes.
    void Fetch() override { remoteConfigFetcher->Fetch(); }

    // Called by the container right after the fetcher is injected: subscribes to its completion.
    virtual void Construct() {
        _subscription =
            remoteConfigFetcher->onFetchCompleted().On({this, &RemoteConfigValue::OnFetchCompleted});
    }

protected:
    virtual T defaultValue() const = 0;
    virtual std::string remoteKey() const = 0;
    virtual T GetValue() = 0;

private:
    void OnFetchCompleted(Api::RemoteConfigOrigin origin) {
        _origin = origin;
        _value = GetValue();
        onUpdated.Dispatch();
    }

    T _value{};
    Api::RemoteConfigOrigin _origin = Api::RemoteConfigOrigin::Default;
    OrvelSignals::ASignal<Api::RemoteConfigOrigin>::CallbackPtr _subscription;
};

} // namespace OrvelCore::Game::RemoteConfig::Values
