/*
 * Gathers string constants under identifiers, so code that writes a value and code that looks it
 * up can share one spelling. Nothing here runs or allocates: the members are compile-time views of
 * literals that last as long as the program, so a copied view never dangles. A mistyped identifier
 * fails to compile, whereas an edited literal compiles silently and no longer matches data already
 * stored under the old text.
 */
#pragma once

#include <string_view>

namespace OrvelCore::Game::Misc {

// The framework's shared string values: save keys and domains, hub and binding ids, window and state
// ids, resource-flow reasons. A value is exactly what is stored, sent or compared.
struct OVStr {
    // A static constexpr member is implicitly inline since C++17, so the header can be included in
    // many source files without a separate definition. The view's length is known at compile time
    // and leaves out the terminating zero: App has size 3.
    static constexpr std::string_view App = "App";
    static constexpr std::string_view Saves = "Saves";
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view DefaultNoScale = "DefaultNoScale";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view GameScene = "GameScene";
    static constexpr std::string_view Project = "Project";
    static constexpr std::string_view Scene = "Scene";
    static constexpr std::string_view Main = "Main";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view BonusLevel = "BonusLevel";
    static constexpr std::string_view FakeAds = "FakeAds";
    static constexpr std::string_view NoInternet = "NoInternet";
    static constexpr std::string_view DownloadingContent = "DownloadingContent";
    // This text is a prefix of the next one, so the two are told apart only by comparing whole
    // strings, not by a starts-with test.
    static constexpr std::string_view LevelPrevPlayed = "LevelPrevPlayed";
    static constexpr std::string_view LevelPrevPlayedWin = "LevelPrevPlayedWin";
    // The amount keys come in pairs per currency, one plain and one with Collected before Amount.
    // Each pair starts with the bare currency id declared further down: SoftCurrency begins both
    // SoftCurrencyAmount and SoftCurrencyCollectedAmount, so a prefix search for the id would also
    // hit the keys.
    static constexpr std::string_view EnergyCurrencyAmount = "EnergyCurrencyAmount";
    static constexpr std::string_view EnergyCurrencyCollectedAmount = "EnergyCurrencyCollectedAmount";
    static constexpr std::string_view SoftCurrencyAmount = "SoftCurrencyAmount";
    static constexpr std::string_view SoftCurrencyCollectedAmount = "SoftCurrencyCollectedAmount";
    static constexpr std::string_view HardCurrencyAmount = "HardCurrencyAmount";
    static constexpr std::string_view HardCurrencyCollectedAmount = "HardCurrencyCollectedAmount";
    static constexpr std::string_view XPCurrencyAmount = "XPCurrencyAmount";
    static constexpr std::string_view XPCurrencyCollectedAmount = "XPCurrencyCollectedAmount";
    static constexpr std::string_view TicketCurrencyAmount = "TicketCurrencyAmount";
    static constexpr std::string_view TicketCurrencyCollectedAmount = "TicketCurrencyCollectedAmount";
    static constexpr std::string_view VFX = "VFX";
    // Comparison of views is exact and case-sensitive, so Gem and Gems are two unrelated values
    // despite the single letter between them.
    static constexpr std::string_view Gem = "Gem";
    static constexpr std::string_view Gems = "Gems";
    static constexpr std::string_view GemVFX = "GemVFX";
    static constexpr std::string_view EnergyCurrency = "EnergyCurrency";
    static constexpr std::string_view SoftCurrency = "SoftCurrency";
    static constexpr std::string_view HardCurrency = "HardCurrency";
    static constexpr std::string_view XPCurrency = "XPCurrency";
    static constexpr std::string_view TicketCurrency = "TicketCurrency";
    static constexpr std::string_view SoftCurrency3D = "SoftCurrency3D";
    static constexpr std::string_view CurrSceneName = "CurrSceneName";
    static constexpr std::string_view EngineEventProvider = "EngineEventProvider";
    static constexpr std::string_view BoosterEarn = "BoosterEarn";
    static constexpr std::string_view Revive = "Revive";
    static constexpr std::string_view Start = "Start";
    static constexpr std::string_view Play = "Play";
    static constexpr std::string_view End = "End";
    static constexpr std::string_view Fail = "Fail";
    static constexpr std::string_view Win = "Win";
    static constexpr std::string_view LevelWin = "LevelWin";
    static constexpr std::string_view LevelFail = "LevelFail";
    static constexpr std::string_view LevelBonusWin = "LevelBonusWin";
    static constexpr std::string_view Gameplay = "Gameplay";
    static constexpr std::string_view UserSettings = "UserSettings";
    // From here on the Res_ prefix belongs to the identifier only and is absent from the text:
    // Res_Free holds the four characters Free.
    static constexpr std::string_view Res_Free = "Free";
    static constexpr std::string_view Res_Cheat = "Cheat";
    static constexpr std::string_view Res_Upgrade = "Upgarde";
    static constexpr std::string_view Res_LevelEnd = "LevelEnd";
    static constexpr std::string_view Res_PickUp = "PickUp";
    static constexpr std::string_view Res_Shop = "Shop";
    static constexpr std::string_view Res_DonateButton = "DonateButton";
    static constexpr std::string_view Res_Timer = "Timer";
};

} // namespace OrvelCore::Game::Misc
