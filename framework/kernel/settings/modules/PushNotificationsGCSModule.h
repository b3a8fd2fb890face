#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/FieldTable.h"

namespace OrvelCore::Game::GameSettings {

// The re-engagement notification's content.
class PushNotificationsGCSModule : public GameCoreSettingsModule {
public:
    Configs::AssetRef<PushNotifications::PushNotificationDataConfig> marloModel;

    std::string label() const override { return "PushNotifications"; }
    std::string description() const override { return "Push Notifications settings"; }

    static void DescribeFields(Engine::FieldTable<PushNotificationsGCSModule>& table) {
        table.Field("marloModel", &PushNotificationsGCSModule::marloModel);
    }
};

} // namespace OrvelCore::Game::GameSettings
