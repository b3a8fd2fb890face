/*
 * Registers the fields of the module's settings classes, pairing each text key with a pointer to
 * the member it fills. The classes share one pattern: a name for the type, then a chain of fields.
 * The nested main character struct has its own description and is reached through the
 * mainCharacter field. A setting added to a header also needs a line here, or this description
 * does not know it. The compiler checks the member pointers but not the keys, so renaming a member
 * leaves its key, and data written with that key, as they were.
 */
#include "framework/kernel/config/EaseNames.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "idle_arcade/settings/GraduallyPayingSettings.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/settings/SnakeRunFollowSettings.h"
#include "idle_arcade/settings/VisitorSettings.h"

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {

using OrvelCore::Game::GameSettings::Settings;

void InteractSettings::Describe(Engine::ClassInfo<InteractSettings, Settings<InteractSettings>>& c) {
    c.Name("InteractSettings")
        .Field("addingProductDuration", &InteractSettings::addingProductDuration)
        .Field("interactTimeout", &InteractSettings::interactTimeout)
        .Field("repeatTimeout", &InteractSettings::repeatTimeout)
        .Field("enableDropAll", &InteractSettings::enableDropAll);
}

// The two times work together: with the header's defaults, 2.0 s at one tick per 0.1 s leaves room
// for 20 ticks in a whole payment.
void GraduallyPayingSettings::Describe(
    Engine::ClassInfo<GraduallyPayingSettings, Settings<GraduallyPayingSettings>>& c) {
    c.Name("GraduallyPayingSettings")
        .Field("timeout", &GraduallyPayingSettings::timeout)
        .Field("minRate", &GraduallyPayingSettings::minRate)
        .Field("maxDuration", &GraduallyPayingSettings::maxDuration)
        .Field("dropRadius", &GraduallyPayingSettings::dropRadius)
        .Field("startRandomAngle", &GraduallyPayingSettings::startRandomAngle);
}

// Registers fields only and gives no type name, unlike the settings classes around it, since the
// struct is used as a value inside IdleArcadeSettings.
void IdleArcadeSettings::MainCharacter::Describe(Engine::ClassInfo<MainCharacter>& c) {
    c.Field("enableSpawnSpots", &MainCharacter::enableSpawnSpots)
        .Field("allowToPayWhenHoldingProducts", &MainCharacter::allowToPayWhenHoldingProducts)
        .Field("moveAwayFromCenterWhenPaying", &MainCharacter::moveAwayFromCenterWhenPaying);
}

// The full definition of the payment config is included above because the settings header only
// forward-declares it.
void IdleArcadeSettings::Describe(Engine::ClassInfo<IdleArcadeSettings, Settings<IdleArcadeSettings>>& c) {
    c.Name("IdleArcadeSettings")
        .Field("confettiVfxId", &IdleArcadeSettings::confettiVfxId)
        .Field("processingIcon", &IdleArcadeSettings::processingIcon)
        .Field("mainCharacter", &IdleArcadeSettings::mainCharacter)
        .Field("popUpAppearDuration", &IdleArcadeSettings::popUpAppearDuration)
        .Field("popUpAppearEase", &IdleArcadeSettings::popUpAppearEase)
        .Field("popUpDisappearDuration", &IdleArcadeSettings::popUpDisappearDuration)
        .Field("popUpDisappearEase", &IdleArcadeSettings::popUpDisappearEase)
        .Field("popUpMinRepeatInterval", &IdleArcadeSettings::popUpMinRepeatInterval)
        .Field("forwardPointer", &IdleArcadeSettings::forwardPointer)
        .Field("downPointer", &IdleArcadeSettings::downPointer)
        .Field("defaultPaymentConfig", &IdleArcadeSettings::defaultPaymentConfig);
}

// The MinMax fields are pairs, with the lower bound in x and the upper in y by their naming order;
// all start at 0, 0 in the header, so real ranges come from data.
void VisitorSettings::Describe(Engine::ClassInfo<VisitorSettings, Settings<VisitorSettings>>& c) {
    c.Name("VisitorSettings")
        .Field("defaultVisitorTemplate", &VisitorSettings::defaultVisitorTemplate)
        .Field("spawnTimeMinMax", &VisitorSettings::spawnTimeMinMax)
        .Field("spawnAmountAtOnceMinMax", &VisitorSettings::spawnAmountAtOnceMinMax)
        .Field("spawnAmountAtOnceDelayBetweenEachMinMax",
               &VisitorSettings::spawnAmountAtOnceDelayBetweenEachMinMax)
        .Field("maxAmountWaitVisitors", &VisitorSettings::maxAmountWaitVisitors)
        .Field("runningSpeed", &VisitorSettings::runningSpeed)
        .Field("walkingSpeed", &VisitorSettings::walkingSpeed);
}

// Both values start at 0 in the header, so a usable follow depends on data setting them.
void SnakeRunFollowSettings::Describe(
    Engine::ClassInfo<SnakeRunFollowSettings, Settings<SnakeRunFollowSettings>>& c) {
    c.Name("SnakeRunFollowSettings")
        .Field("distance", &SnakeRunFollowSettings::distance)
        .Field("speed", &SnakeRunFollowSettings::speed);
}

} // namespace OrvelSDK::Modules::IdleArcade::ModuleSettings
