#pragma once

#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"

#include <string_view>
#include <utility>

namespace OrvelCore::Game::GameSettings {

// The shape a tap is cast into the world with.
enum class CastType { Ray = 0, Sphere = 1 };

} // namespace OrvelCore::Game::GameSettings

template <>
struct Engine::EnumNames<OrvelCore::Game::GameSettings::CastType> {
    using CastType = OrvelCore::Game::GameSettings::CastType;
    static constexpr std::pair<CastType, std::string_view> values[] = {
        {CastType::Ray, "Ray"},
        {CastType::Sphere, "Sphere"},
    };
};

namespace OrvelCore::Game::GameSettings {

// Taps cast into the world and swipes.
class TapCatcherGCSModule : public GameCoreSettingsModule {
public:
    // The scene binds the tap catcher that casts into the world.
    bool enableCast = false;
    CastType type = CastType::Ray;
    // The sphere's radius.
    float radius = 0.2f;
    // The scene binds the swipe catcher.
    bool enableSwipe = false;

    std::string label() const override { return "TapCatcher"; }
    std::string description() const override { return "Tap and another user control settings"; }

    bool IsEnableCast() const { return enableCast; }
    bool IsRay() const { return type == CastType::Ray; }
    bool IsSphere() const { return type == CastType::Sphere; }

    static void Describe(Engine::ClassInfo<TapCatcherGCSModule, GameCoreSettingsModule>& c) {
        c.Name("TapCatcherGCSModule");
        c.Field("enableCast", &TapCatcherGCSModule::enableCast)
            .Field("type", &TapCatcherGCSModule::type)
            .Field("radius", &TapCatcherGCSModule::radius)
            .Field("enableSwipe", &TapCatcherGCSModule::enableSwipe);
    }
};

} // namespace OrvelCore::Game::GameSettings
