/*
 * Pins the framework's declared signals and string constants. Signals are fetched from hubs by
 * type, given handlers and dispatched, to check that types sharing a base stay separate, that a
 * parent hub's dispatch reaches its sub-hub, and that arguments arrive unchanged. Hashes and
 * string values are compared with literals, so renaming a signal class or editing a constant makes
 * a test fail.
 */
#include "foundation/declarations/OVSgnl.h"
#include "foundation/declarations/OVSgnlPrj.h"
#include "foundation/declarations/OVStr.h"
#include "foundation/declarations/TheSignalSceneContext.h"
#include "foundation/signals/SignalHub.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Misc;
using OrvelSignals::SignalHub;

TEST(FrameworkSignals, LevelSignalsOfOneBaseAreDistinctOnEveryHub) {
    SignalHub project("Project");
    auto scene = project.CreateSub("Scene");
    std::vector<std::string> heard;
    // A made-up address that serves only as an identity to compare. It must never be dereferenced,
    // as no level lives there.
    auto* level = reinterpret_cast<OrvelCore::Game::Levels::Level*>(0x10);
    scene->Get<OVSgnl::LevelSignals::Win>().On([&](OrvelCore::Game::Levels::Level* l) {
        heard.push_back(l == level ? "scene win" : "scene win, other level");
    });
    scene->Get<OVSgnl::LevelSignals::Fail>().On(
        [&](OrvelCore::Game::Levels::Level*) { heard.push_back("scene fail"); });
    project.Get<OVSgnl::LevelSignals::Fail>().On(
        [&](OrvelCore::Game::Levels::Level*) { heard.push_back("project fail"); });

    // Dispatching on the project hub runs the handler on the scene hub beneath it. Only the win
    // entry may appear; either fail entry would mean that the two signals share a slot.
    project.Get<OVSgnl::LevelSignals::Win>().Dispatch(level);
    EXPECT_EQ(heard, std::vector<std::string>{"scene win"});
    // Win and Fail are unrelated pointer types to the compiler, so both are cast to the common
    // interface before their addresses are compared.
    EXPECT_NE(static_cast<OrvelSignals::Api::ISignal*>(&scene->Get<OVSgnl::LevelSignals::Win>()),
              static_cast<OrvelSignals::Api::ISignal*>(&scene->Get<OVSgnl::LevelSignals::Fail>()));
}

TEST(FrameworkSignals, HashesAreTheFullClassNames) {
    SignalHub hub("Scene");
    EXPECT_EQ(hub.Get<OVSgnl::LevelSignals::Win>().hash(),
              "OrvelCore::Game::Misc::OVSgnl::LevelSignals::Win");
    // A set drops duplicates, so a size of 5 proves that the hashes differ. Two of these classes
    // are called Switch and two ShowStart, so a hash made from the short name alone would leave
    // only 3.
    const std::set<std::string> hashes = {
        hub.Get<OVSgnl::StateMachineSignals::Switch>().hash(),
        hub.Get<OVSgnl::VirtualCameraSignals::Switch>().hash(),
        hub.Get<OVSgnl::ITransitionOverlaySignals::ShowStart>().hash(),
        hub.Get<OVSgnl::IUIWindowSignals::ShowStart>().hash(),
        hub.Get<OVSgnlPrj::BaseSignals::SceneLoad>().hash(),
    };
    EXPECT_EQ(hashes.size(), 5u);
    EXPECT_EQ(hub.Get<OVSgnlPrj::BaseSignals::SceneLoad>().hash(),
              "OrvelCore::Game::Misc::OVSgnlPrj::BaseSignals::SceneLoad");
}

TEST(FrameworkSignals, SignalsCarryTheirArguments) {
    SignalHub hub("Scene");
    std::string earned;
    // The handler copies the text, so the value remains valid after the dispatch returns.
    hub.Get<OVSgnl::BoosterSignals::Earn>().On([&](const std::string& id) { earned = id; });
    hub.Get<OVSgnl::BoosterSignals::Earn>().Dispatch("magnet");
    EXPECT_EQ(earned, "magnet");

    bool music = false;
    hub.Get<OVSgnl::UserSettingsSignals::SwitchMusic>().On([&](bool on) { music = on; });
    hub.Get<OVSgnl::UserSettingsSignals::SwitchMusic>().Dispatch(true);
    EXPECT_TRUE(music);

    // These two are created directly, without a hub, and have to work as standalone signals.
    TheSignalSceneContext sceneStart;
    OrvelCore::Game::Misc::TheSignalLevel levelRun;
    int runs = 0;
    sceneStart.On([&](Di::SceneContext*) { ++runs; });
    levelRun.On([&](OrvelCore::Game::Levels::Level*) { ++runs; });
    // Null is a usable argument here because the handlers ignore it and only count the calls.
    sceneStart.Dispatch(nullptr);
    levelRun.Dispatch(nullptr);
    EXPECT_EQ(runs, 2);
}

TEST(FrameworkStrings, ValuesAreExact) {
    // Each pair holds a constant and its expected text. The views compare by content and case, so
    // the match has to be exact.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {OVStr::Res_Upgrade, "Upgarde"},
        {OVStr::Res_Free, "Free"},
        {OVStr::Res_Cheat, "Cheat"},
        {OVStr::Res_LevelEnd, "LevelEnd"},
        {OVStr::Res_PickUp, "PickUp"},
        {OVStr::Res_Shop, "Shop"},
        {OVStr::Res_DonateButton, "DonateButton"},
        {OVStr::Res_Timer, "Timer"},
        {OVStr::App, "App"},
        {OVStr::Saves, "Saves"},
        {OVStr::Project, "Project"},
        {OVStr::Scene, "Scene"},
        {OVStr::GameScene, "GameScene"},
        {OVStr::Level, "Level"},
        {OVStr::LevelPrevPlayed, "LevelPrevPlayed"},
        {OVStr::SoftCurrencyCollectedAmount, "SoftCurrencyCollectedAmount"},
        {OVStr::SoftCurrency3D, "SoftCurrency3D"},
        {OVStr::LevelBonusWin, "LevelBonusWin"},
        {OVStr::CurrSceneName, "CurrSceneName"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value, expected);
    }
}

} // namespace
