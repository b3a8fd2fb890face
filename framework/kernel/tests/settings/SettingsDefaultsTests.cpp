/*
 * Pins the default of each field of the settings modules, settings classes and data configs by
 * comparing JSON. A new value of the type is written through its field table, per-platform fields
 * are shortened to a common value and a platform value, and the result is compared with a literal
 * built in the same short form. No settings file is read, so what is compared comes from the code
 * alone. The second test checks the central settings object in the same way: the names and order
 * of its slots, and that they start empty.
 */
#include "framework/kernel/config/BoosterDataConfig.h"
#include "framework/kernel/config/DonateButtonDataConfig.h"
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"
#include "framework/kernel/config/IdDataConfig.h"
#include "framework/kernel/config/TransitionOverlayDataConfig.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/settings/ColorRouletteSettings.h"
#include "framework/kernel/settings/EmojiIconsSettings.h"
#include "framework/kernel/settings/FeverSettings.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/kernel/settings/GameCoreStartupSettings.h"
#include "framework/kernel/settings/SlideControlSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::GameSettings;
using namespace OrvelCore::Game::Configs::DataConfigs;
using Engine::Json;

// A per-platform value as written by its field table, reduced to its common value when nothing else of
// it differs from a new value's; records and lists reduced the same way, item by item.
Json Reduced(const Json& json) {
    // A per-platform value is known by its shape alone: an object that has both of these fields.
    // It has to be checked before the general object case below, which would otherwise copy it
    // field by field and never shorten it.
    if (json.isObject() && json.Contains("_commonValue") && json.Contains("_decoupled")) {
        Json rest = json;
        const Json common = rest["_commonValue"];
        rest.Erase("_commonValue");
        // The Android value serves as the measure for the other platforms. It is also put into the
        // result, so a wrong platform default still shows up in the comparison even when the
        // platforms agree with each other.
        const Json zero = json["_androidValue"];
        // Both flags must be off for the short form. A value that starts decoupled is not a plain
        // default and has to stay visible.
        bool plain = !rest["_decoupled"].get<bool>() && !rest["_decoupledEditorValue"].get<bool>();
        for (const char* platform : {"_iosValue", "_webGlValue", "_editorValue"}) {
            // One platform that differs is enough to keep the long form.
            plain = plain && rest[platform] == zero;
        }
        // A new cooldown has 120 as its common value and 0 for the platforms, which gives common
        // 120 and platforms 0. When a flag is on or a platform differs, the whole object is
        // returned instead; it can't equal a short expected value, and the failure message then
        // shows its fields. The common value is reduced too, as it may itself hold records or
        // lists.
        return plain ? Json{{"common", Reduced(common)}, {"platforms", zero}} : json;
    }
    // Items are reduced one by one and keep their order, so a per-platform value inside a list of
    // records gets the short form too.
    if (json.isArray()) {
        Json reduced = Json::MakeArray();
        for (const Json& item : json) {
            reduced.PushBack(Reduced(item));
        }
        return reduced;
    }
    // An ordinary record keeps its field names and only its values are reduced. This is how
    // per-platform fields deep inside a settings class are reached, such as the countdown in the
    // revive section.
    if (json.isObject()) {
        Json reduced = Json::MakeObject();
        for (const auto& [name, member] : json.members()) {
            reduced[name] = Reduced(member);
        }
        return reduced;
    }
    // Numbers, texts, booleans and null have nothing inside to shorten.
    return json;
}

// The empty braces run the type's own default initializers, so the written fields hold just what
// the code sets. A type needs a default constructor and a field table to be used here.
template <typename T>
Json FieldsOfNew() {
    T value{};
    Engine::WriteContext context;
    return Reduced(Engine::FieldsOf<T>().Write(value, context));
}

// Must build the same two fields that Reduced gives for a plain value; if one of them changes
// shape, so must the other. Enum fields call this directly, as their platform value is a name,
// such as "Repeat" for levelsLoop.
Json PerPlatform(Json common, Json platforms) {
    return Json{{"common", std::move(common)}, {"platforms", std::move(platforms)}};
}
// In this and the next three helpers the platform value is the empty value of the type, whatever
// the common one is. Bool(true) therefore expects common true and platforms false.
Json Bool(bool common) {
    return PerPlatform(common, false);
}
// Int(-1) expects common -1 but platforms 0: a default given in code goes to the common value, not
// to the platforms.
Json Int(int common) {
    return PerPlatform(common, 0);
}
// Float(5.0f) expects common 5 and platforms 0.
Json Float(float common) {
    return PerPlatform(common, 0.0f);
}
// The platforms hold an empty text, so Text("") expects the same value on both sides.
Json Text(const char* common) {
    return PerPlatform(common, "");
}

// Holds both sides ready for comparison. The name is used only in the failure message.
struct Case {
    std::string name;
    Json actual;
    Json expected;
};

TEST(SettingsDefaultsTest, EveryFieldHasItsCodeDefault) {
    // What an unset reference to an asset, template or class is written as.
    const Json none = nullptr;
    // Stands for an empty list. An empty record is a different JSON value and is written out as
    // MakeObject() in the table below.
    const Json empty = Json::MakeArray();
    // The twelve fields that the five currency modules have in common. A changed default here
    // changes what is expected of those five modules together.
    const Json currency = {
        {"currencyName", ""},        {"startAmount", Int(0)},        {"splitEarnedAndCollected", false},
        {"iconTextCode", ""},        {"notEnoughPopUpText", ""},     {"hideDisplayAtZeroAmount", false},
        {"enablePool3D", false},     {"template3D", none},           {"enableScatter", false},
        {"scatterDataConfig", none}, {"enableDonateButtons", false}, {"donateButtonConfigs", empty},
    };
    // Gives the shared currency fields plus those of one module. It works on a copy, so one case
    // can't leak fields into the next. The energy module adds three refill fields to the twelve
    // and so expects fifteen.
    auto currencyWith = [&currency](const Json& added) {
        Json fields = currency;
        for (const auto& [name, value] : added.members()) {
            // Assigns by name, so a field that is already among the shared ones would be replaced,
            // not doubled.
            fields[name] = value;
        }
        return fields;
    };
    // Whole objects are compared, so a field that is added to a class, removed or renamed fails
    // its case until the literal here follows. Values wrapped in Int, Bool, Float or Text belong
    // to per-platform fields, and bare ones to fields with a single value: the interstitial
    // cooldown is Int(120), while maxFlyAmount of a donate button is a bare 10. Mixing up the two
    // forms fails even when the number is right.
    const std::vector<Case> cases = {
        {"UserSettingsGCSModule",
         FieldsOfNew<UserSettingsGCSModule>(),
         {{"availableMusic", Bool(false)},
          {"availableSounds", Bool(false)},
          {"availableHaptic", Bool(false)},
          {"availableGameInfo", Bool(false)},
          {"useOrvelPrivacyPolicy", Bool(false)},
          {"orvelPrivacyPolicyLink", "https://orvelgames.com/privacy-policy"}}},
        {"DownloadingContentGCSModule",
         FieldsOfNew<DownloadingContentGCSModule>(),
         {{"overlapPanelTemplate", none}}},
        {"LevelsGCSModule",
         FieldsOfNew<LevelsGCSModule>(),
         {{"storyLevelsCollection", none},
          {"levelsLoop", PerPlatform("Repeat", "Repeat")},
          {"enableSkip", Bool(false)},
          {"enableLevelProgress", Bool(false)},
          {"enableSeasons", Bool(false)},
          {"useTotalLevelNumWithSeasons", Bool(true)},
          {"resetProgressOfLoopedLevels", Bool(false)},
          {"resetProgressForAppVersion", Text("")},
          {"resetProgressToLevel", Int(-1)},
          {"enableCheatPanel", false}}},
        {"UIWindowsGCSModule",
         FieldsOfNew<UIWindowsGCSModule>(),
         {{"winWindowShowDelay", 0.1f},
          {"failWindowShowDelay", 0.1f},
          {"applyOverlayScreenWhenLoadingWindowAsset", Bool(false)},
          {"loadingWindowAssetOverlayScreenTemplate", none},
          {"templateRefs", empty}}},
        {"BoostersGCSModule",
         FieldsOfNew<BoostersGCSModule>(),
         {{"enable", Bool(false)}, {"dataConfigs", empty}}},
        {"CommonGameCurrencyGCSModule",
         FieldsOfNew<CommonGameCurrencyGCSModule>(),
         {{"displayOnTopSortingOrder", 2000}, {"displayOnTopShaderChannels", 0}, {"flyAnimations", empty}}},
        {"EnergyCurrencyGCSModule", FieldsOfNew<EnergyCurrencyGCSModule>(),
         currencyWith({{"freeRefillCap", 20}, {"freeRefillAmountByTime", 1}, {"freeRefillInSeconds", 600}})},
        {"SoftCurrencyGCSModule", FieldsOfNew<SoftCurrencyGCSModule>(),
         currencyWith({{"enableMagnet", false}})},
        {"HardCurrencyGCSModule", FieldsOfNew<HardCurrencyGCSModule>(), currency},
        {"XPCurrencyGCSModule", FieldsOfNew<XPCurrencyGCSModule>(), currency},
        {"TicketCurrencyGCSModule", FieldsOfNew<TicketCurrencyGCSModule>(),
         currencyWith({{"flyAnimation", none}})},
        {"CommonAdsGCSModule", FieldsOfNew<CommonAdsGCSModule>(), {{"startViaRemoteConfig", Bool(false)}}},
        {"BannerAdGCSModule",
         FieldsOfNew<BannerAdGCSModule>(),
         {{"startsFromLevel", Int(-1)}, {"placementNames", {{"bottom", ""}}}}},
        {"IsAdGCSModule",
         FieldsOfNew<IsAdGCSModule>(),
         {{"startsFromLevel", Int(-1)},
          {"placementNames", {{"levelWin", ""}, {"levelFail", ""}, {"noTouch", ""}, {"midLevel", ""}}},
          {"levelEndAppearance", PerPlatform("Off", "Off")},
          {"cooldown", Int(120)},
          {"cooldownAfterRv", Int(120)},
          {"midLevel", {{"timeout", Int(-1)}, {"startPhase", PerPlatform("AtLevelStart", "AtLevelStart")}}},
          {"noTouchTimeout", Int(-1)},
          {"breakOverlayScreen", none},
          {"breakOverlayScreenHoldDuration", 2.0f},
          {"breakOverlayScreenRestoreDuration", 1.0f}}},
        {"RvAdGCSModule",
         FieldsOfNew<RvAdGCSModule>(),
         {{"startsFromLevel", Int(-1)},
          {"placementNames",
           {{"levelWin", ""}, {"levelFail", ""}, {"revive", ""}, {"upgrades", ""}, {"booster", ""}}},
          {"delayForNoThanksButtonAppear", Float(3.0f)},
          {"iconTextCode", ""}}},
        {"InPlayAdGCSModule",
         FieldsOfNew<InPlayAdGCSModule>(),
         {{"startsFromLevel", Int(-1)}, {"placementNames", Json::MakeObject()}}},
        {"RemoteGCSModule", FieldsOfNew<RemoteGCSModule>(), {{"configs", empty}}},
        {"GameComplexityTunerGCSModule",
         FieldsOfNew<GameComplexityTunerGCSModule>(),
         {{"enable", Bool(false)}, {"levelFailReduction", Float(0.25f)}, {"rankToBias", empty}}},
        {"PopUpsGCSModule", FieldsOfNew<PopUpsGCSModule>(), {{"popUps", empty}}},
        {"TapCatcherGCSModule",
         FieldsOfNew<TapCatcherGCSModule>(),
         {{"enableCast", false}, {"type", "Ray"}, {"radius", 0.2f}, {"enableSwipe", false}}},
        {"PushNotificationsGCSModule", FieldsOfNew<PushNotificationsGCSModule>(), {{"marloModel", none}}},
        {"GameCoreSettings",
         FieldsOfNew<GameCoreSettings>(),
         {{"transitionOverlay", {{"manager", none}, {"overlayTemplate", none}, {"overlayConfig", none}}},
          {"controls",
           {{"interactToPlay", "Down"},
            {"enableJoystick", false},
            {"bindJoystickInSceneContext", false},
            {"enableSlideControl", false}}},
          {"internetConnectionCheck",
           {{"enable", Bool(false)}, {"blockGameWhenNoConnection", Bool(false)}, {"interval", Int(10)}}},
          {"themes", {{"useThemes", false}, {"levelThemesStep", Int(3)}, {"themes", empty}}},
          {"revive", {{"enable", Bool(false)}, {"countdownSec", Float(5.0f)}, {"startFromLevel", Int(2)}}},
          {"bonusLevels",
           {{"enable", Bool(false)},
            {"startFrom", Int(10)},
            {"interval", Int(10)},
            {"collection", none},
            {"playThroughRV", Bool(false)}}},
          {"upgrades", {{"enable", Bool(false)}, {"upgradesWindowId", ""}}}}},
        {"GameCoreStartupSettings",
         FieldsOfNew<GameCoreStartupSettings>(),
         {{"initializeOnLoadPreProjectContext", false}, {"wipeSavesIfLastRunAppVersionLowerThan", ""}}},
        {"SlideControlSettings", FieldsOfNew<SlideControlSettings>(), {{"settings", empty}}},
        {"SlideControlSettings.Settings",
         FieldsOfNew<SlideControlSettings::Settings>(),
         {{"id", ""},
          {"sensitivityDeltaInput", {0.0f, 1.0f}},
          {"sensitivityDeltaOutput", {1.0f, 10.0f}},
          {"clampOffset", true},
          {"offsetMinMax", {-4.0f, 4.0f}}}},
        {"FeverSettings",
         FieldsOfNew<FeverSettings>(),
         {{"coolingTime", 2.0f},
          {"gainFactor", 0.1f},
          {"loseFactorPerSec", 0.2f},
          {"amountMin", 0.0f},
          {"amountMax", 1.0f}}},
        {"EmojiIconsSettings", FieldsOfNew<EmojiIconsSettings>(), {{"_emojis", empty}}},
        {"ColorRouletteSettings",
         FieldsOfNew<ColorRouletteSettings>(),
         {{"sectorTemplate", none}, {"colors", empty}}},
        {"IdDataConfig", FieldsOfNew<IdDataConfig>(), {{"id", ""}}},
        {"BoosterDataConfig",
         FieldsOfNew<BoosterDataConfig>(),
         {{"id", ""},
          {"label", ""},
          {"description", ""},
          {"icon", none},
          {"earnAmount", 0},
          {"startAmount", 0},
          {"value", 0.0f}}},
        {"DonateButtonDataConfig",
         FieldsOfNew<DonateButtonDataConfig>(),
         {{"id", "Default"},
          {"popUpTypeRef", none},
          {"enablePopUpId", false},
          {"_popUpId", ""},
          {"flyAnimation", none},
          {"maxFlyAmount", 10}}},
        {"GameCurrencyScatterDataConfig",
         FieldsOfNew<GameCurrencyScatterDataConfig>(),
         {{"maxCount", 10},
          {"radius", 0.2f},
          {"force", {7.0f, 15.0f, 7.0f}},
          {"forceAbsY", true},
          {"torque", 720.0f},
          {"vfx", none}}},
        {"TransitionOverlayDataConfig",
         FieldsOfNew<TransitionOverlayDataConfig>(),
         {{"showDuration", 0.35f},
          {"hideDuration", 0.5f},
          {"showDelay", 0.0f},
          {"hideDelay", 0.35f},
          {"showEase", "OutQuad"},
          {"hideEase", "OutQuad"}}},
        {"UpgradePropertyDataConfig",
         FieldsOfNew<UpgradePropertyDataConfig>(),
         {{"id", ""},
          {"enableAppearance", true},
          {"ownView", false},
          {"viewTemplate", none},
          {"caption", ""},
          {"description", ""},
          {"icon", none},
          {"maxLevel", -1},
          {"enablePrice", true},
          {"priceConfig", Json::MakeObject()},
          {"valueConfig", Json::MakeObject()},
          {"enableMilestone", false},
          {"milestoneConfig", Json::MakeObject()}}},
    };
    // Goes on after a mismatch, so one run reports each class whose defaults have moved. Both
    // sides are dumped, because the comparison itself only says that two objects differ.
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected)
            << c.name << "\n  actual:   " << c.actual.Dump() << "\n  expected: " << c.expected.Dump();
    }
}

// Besides the names, the order of the slots is part of what is checked, as two vectors are equal
// only with the same items in the same places.
TEST(SettingsDefaultsTest, CentralSettingsStartWithoutModulesInSlotOrder) {
    std::vector<std::string> names;
    // Takes the names from the field table itself, without writing a value, in the order in which
    // the table lists them.
    for (const auto& entry : Engine::FieldsOf<GameCoreNewSettings>().entries()) {
        names.push_back(entry.name);
    }
    // These are the field names as a settings file spells them, with the leading underscore,
    // unlike the getters. A new slot has to be put in at its place in the table, not simply at the
    // end.
    const std::vector<std::string> expected = {"_userSettings",
                                               "_downloadingContent",
                                               "_levels",
                                               "_uiWindows",
                                               "_boosters",
                                               "_commonGameCurrency",
                                               "_energyCurrency",
                                               "_softCurrency",
                                               "_hardCurrency",
                                               "_xpCurrency",
                                               "_ticketCurrency",
                                               "_commonAds",
                                               "_bannerAd",
                                               "_isAd",
                                               "_rvAd",
                                               "_inPlayAd",
                                               "_remote",
                                               "_gameComplexityTuner",
                                               "_popUps",
                                               "_tapCatcher",
                                               "_pushNotifications"};
    EXPECT_EQ(names, expected);
    const Json modules = FieldsOfNew<GameCoreNewSettings>();
    // The list of names above has already shown that the table has slots, so this loop does have
    // members to look at. A slot that is filled by default would be reported by its name.
    for (const auto& [name, value] : modules.members()) {
        EXPECT_TRUE(value.isNull()) << name;
    }
}

} // namespace
