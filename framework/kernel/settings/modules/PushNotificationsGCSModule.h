/*
 * Holds a single reference to the data asset for the notification and describes it to the asset
 * system.
 */
#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::GameSettings {

// The re-engagement notification's content.
class PushNotificationsGCSModule : public GameCoreSettingsModule {
public:
    // The member name doubles as the authored key in Describe, so the two are separate strings to
    // keep in mind: renaming only the member keeps existing data readable under the old key.
    Configs::AssetRef<PushNotifications::PushNotificationDataConfig> marloModel;

    std::string label() const override { return "PushNotifications"; }
    std::string description() const override { return "Push Notifications settings"; }

    static void Describe(Engine::ClassInfo<PushNotificationsGCSModule, GameCoreSettingsModule>& c) {
        c.Name("PushNotificationsGCSModule");
        c.Field("marloModel", &PushNotificationsGCSModule::marloModel);
    }
};

} // namespace OrvelCore::Game::GameSettings
