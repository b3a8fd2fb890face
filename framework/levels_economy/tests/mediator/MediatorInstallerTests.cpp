/*
 * Checks which ad services the project installer binds into a container, given the ad modules
 * written for the test and the current platform. Each test writes the modules and creates the
 * container, runs InstallBindings, starts the container and then resolves the ad interfaces. A
 * missing binding is looked up with TryResolve or ResolveAll, which give null or an empty list.
 */
#include "framework/levels_economy/ads/api/IAdsBannerRunner.h"
#include "framework/levels_economy/ads/api/IAdsInterstitialRunner.h"
#include "framework/levels_economy/ads/api/IAdsRVRunner.h"
#include "framework/levels_economy/ads/api/IAdsStarter.h"
#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "framework/levels_economy/mediator/QuillonMediatorProjectInstaller.h"
#include "framework/levels_economy/tests/support/SdkFixture.h"
#include "platform/di/Container.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvelSDK::Modules::QuillonMediator;
namespace API = OrvelCore::Game::API;

class MediatorInstallerTest : public EconomyTests::SdkFixture {
protected:
    // Creates a new "Project" object with its own installer on each call, so a test that sets
    // fields must keep the returned reference.
    Installers::QuillonMediatorProjectInstaller& Installer() {
        return *Engine::SceneObject::Create("Project")
                    ->AddComponent<Installers::QuillonMediatorProjectInstaller>();
    }
};

TEST_F(MediatorInstallerTest, OnMobileItBindsTheMediatorAndOneRunnerPerAdModule) {
    // The interstitial module is left out on purpose, so its runner must stay unbound below.
    WriteModules({{"_bannerAd", "BannerAdGCSModule"}, {"_rvAd", "RvAdGCSModule"}});
    Di::Container container("Project");
    Installers::QuillonMediatorProjectInstaller& installer = Installer();
    // Set before InstallBindings, which has to carry the value over to the mediator.
    installer.showTimeout = 30.0f;
    installer.InstallBindings(container);
    container.Start();
    EXPECT_EQ(container.Resolve<Mediators::QLProjectMediator>().showTimeout(), 30.0f);
    EXPECT_NE(container.TryResolve<API::IAdsBannerRunner>(), nullptr);
    EXPECT_NE(container.TryResolve<API::IAdsRVRunner>(), nullptr);
    EXPECT_EQ(container.TryResolve<API::IAdsInterstitialRunner>(), nullptr);
    EXPECT_EQ(container.ResolveAll<API::IAdsStarter>().size(), 3u) << "the mediator and two runners";
    container.Dispose();
}

TEST_F(MediatorInstallerTest, ElsewhereItBindsNothing) {
    // All three modules are present, so only the platform can be the reason that nothing is bound.
    WriteModules(
        {{"_bannerAd", "BannerAdGCSModule"}, {"_isAd", "IsAdGCSModule"}, {"_rvAd", "RvAdGCSModule"}});
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    Di::Container container("Project");
    Installer().InstallBindings(container);
    container.Start();
    EXPECT_TRUE(container.ResolveAll<API::IAdsStarter>().empty());
    EXPECT_EQ(container.TryResolve<API::IAdsInterstitialRunner>(), nullptr);
}

} // namespace
