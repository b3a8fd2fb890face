/*
 * Checks that the authored templates load, are wired together and measure as the game expects.
 * Each test starts the game through GameCore::StartUp, and the template is then loaded by its path
 * and instantiated so that its components can be read. DrawnBox reduces the meshes below an object
 * to world extents, which are compared with expected heights and widths. Asset roots, application,
 * root container and tweens are process-wide, so the fixture sets them up before a test and puts
 * them back after it.
 */
#include "GameCore/startup/GameStartUp.h"
#include "content/Castaway.h"
#include "foundation/cameras/IVirtualCameraSwitchUser.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"
#include "idle_arcade/character_modules/MoveToStandOnPointCharacterModule.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/installers/MainCharacterInstaller.h"
#include "idle_arcade/installers/MainCharacterWalkerInstaller.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Runner.h"
#include "platform/walker/GroundMover.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Engine::SceneObject;
using Engine::Vector3;

// The game composed as the program starts it, its templates read from the authored data and the
// build's content.
class ContentTemplates : public ::testing::Test {
protected:
    ContentTemplates() {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Ids are reused in time, so a folder left under the same name is removed before use.
        _data = fs::temp_directory_path() / ("ov-templates-" + std::to_string(::getpid()));
        fs::remove_all(_data);
        Engine::Application::Reset();
        // Both paths lie below the scratch folder, so one remove_all in the destructor clears
        // whatever a test saved or cached.
        Engine::Application::SetDataPaths(_data / "persistent", _data / "cache");
        Di::Container::ResetRoot();
    }
    ~ContentTemplates() override {
        // The world goes first, while the game, its tweens and its assets are still there for the
        // objects being taken down. Left to the member's own destructor, it would go only after
        // this whole body had run.
        world.Shutdown();
        GameCore::ShutDown();
        Tween::Runner::shared().KillAll();
        // This root returns to the value it had before the fixture was built, whereas the content
        // and resources roots are emptied.
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Assets::SetContentRoot({});
        Engine::Resources::SetRoot({});
        Engine::Application::Reset();
        fs::remove_all(_data);
    }

    // Gives null when the template does not load, so callers assert on the result before they
    // touch it. The object has no parent and stays in the world until the test ends.
    SceneObject* Make(const std::string& path) {
        const Engine::AssetRef<Engine::Template> made = Engine::Assets::Load<Engine::Template>(path);
        return made == nullptr ? nullptr : Engine::Instantiate(*made);
    }

    // The box around every drawn part below the object, in the world.
    static std::pair<Vector3, Vector3> DrawnBox(const SceneObject& object, bool includeInactive = false) {
        // The limits start inside out, so the first vertex replaces both. An object with nothing
        // drawn returns low = 1e9 and high = -1e9, which fails the tests' checks of extent instead
        // of passing as a box of size zero.
        Vector3 low(1e9f);
        Vector3 high(-1e9f);
        for (const Engine::MeshFilter* filter :
             object.GetComponentsInChildren<Engine::MeshFilter>(includeInactive)) {
            // Vertices are placed one by one instead of moving the corners of a local box, as the
            // turned box of a rounded part would reach further than the part itself. Every filter
            // found must have a mesh, which is dereferenced here.
            const Engine::Matrix4x4 placement = filter->transform()->localToWorldMatrix();
            for (const Vector3& vertex : filter->sharedMesh()->vertices()) {
                const Vector3 at = Engine::MultiplyPoint(placement, vertex);
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
        return {low, high};
    }

    // Member initialisers run before the constructor's body, so this holds the root as it was
    // before the test's StartUp.
    const fs::path _previousAssetsRoot = Engine::Assets::root();
    fs::path _data;
    // Declared last, so among these members it is built last and destroyed first.
    Engine::World world;
};

TEST_F(ContentTemplates, EveryTemplateLoadsWithEveryAssetItNames) {
    ASSERT_TRUE(GameCore::StartUp());
    // Opened after start-up, so that the counts at the end concern the templates and not the
    // launch.
    Log::Capture log;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(GameCore::AuthoredDataFolder() / "Templates")) {
        // Characters run in contexts of their own and are read below.
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the order of loading, and so of
    // failures, the same on every run.
    std::sort(files.begin(), files.end());
    // With no files the loop below would check nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // Assets are asked for without an extension, so the stem is used: a file whose stem is
        // Tile becomes "Templates/Tile".
        const std::string path = "Templates/" + file.stem().string();
        SCOPED_TRACE(path);
        // Each object is left in place, so the frames run after the loop play all the templates
        // together.
        SceneObject* object = Make(path);
        ASSERT_NE(object, nullptr);
        // The argument true takes in inactive children, whose missing assets would otherwise show
        // only once something switched them on.
        for (const Engine::MeshFilter* filter : object->GetComponentsInChildren<Engine::MeshFilter>(true)) {
            EXPECT_NE(filter->sharedMesh(), nullptr) << filter->sceneObject()->name();
        }
        for (const Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(true)) {
            // An empty list must stop the test here, since the loop over the materials would pass
            // without looking at one.
            ASSERT_FALSE(renderer->sharedMaterials().empty()) << renderer->sceneObject()->name();
            for (const auto& material : renderer->sharedMaterials()) {
                EXPECT_NE(material, nullptr) << renderer->sceneObject()->name();
            }
        }
        for (const Engine::Animator* animator : object->GetComponentsInChildren<Engine::Animator>(true)) {
            EXPECT_NE(animator->controller(), nullptr);
        }
    }
    // Played for a while: every clip and state of the graphs is found, every part the clips move.
    world.RunFrames(30);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
}

TEST_F(ContentTemplates, TheCastawayStandsOneUnitTallInTheRigsRestPoseAndPlaysItsGraph) {
    ASSERT_TRUE(GameCore::StartUp());
    Log::Capture log;
    SceneObject* castaway = Make("Templates/Castaway");
    ASSERT_NE(castaway, nullptr);
    // Rest positions are compared before a frame has run, because the animator may move the parts
    // from then on.
    for (const Content::Castaway::Part& part : Content::Castaway::Rig()) {
        SCOPED_TRACE(part.path);
        const Engine::Transform* found = castaway->transform()->Find(part.path);
        ASSERT_NE(found, nullptr);
        EXPECT_LT(glm::length(found->localPosition() - part.rest), 1e-6f);
    }
    // The feet are at y = 0 and the top of the head at y = 1, each within 0.01, so the template
    // needs no scaling or offset to be one unit tall.
    const auto [low, high] = DrawnBox(*castaway);
    EXPECT_NEAR(low.y, 0.0f, 0.01f);
    EXPECT_NEAR(high.y, 1.0f, 0.01f);

    auto* animator = castaway->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    world.RunFrames(2);
    EXPECT_EQ(animator->currentStateName(0), "Move");
    EXPECT_EQ(animator->currentStateName(1), "Carry");
    EXPECT_EQ(animator->currentStateName(2), "Empty");
    // Layer 1 is in its Carry state but has weight 0, so it plays without showing in the pose.
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    // Speed has not been set yet, so Swim alone has to lead to Tread; raising Speed to 1
    // afterwards leads on to the Swim state. The 30 frames before each check leave time for the
    // transition.
    animator->SetBool("Swim", true);
    world.RunFrames(30);
    EXPECT_EQ(animator->currentStateName(0), "Tread");
    animator->SetFloat("Speed", 1.0f);
    world.RunFrames(30);
    EXPECT_EQ(animator->currentStateName(0), "Swim");
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
}

// The player's character places the same body as the slice's castaway, below an animator of its own
// that the view and the blend drive; read inactive, so that its context waits for a scene.
TEST_F(ContentTemplates, TheMainCharacterCarriesTheBodyBelowItsAnimatorAndWiresItsParts) {
    using namespace OrvelSDK::Modules::IdleArcade;
    ASSERT_TRUE(GameCore::StartUp());
    Log::Capture log;
    SceneObject* holder = SceneObject::Create("Holder");
    // The holder is switched off before the template is instantiated below it; done afterwards,
    // the castaway's context could already have run.
    holder->SetActive(false);
    const Engine::AssetRef<Engine::Template> made =
        Engine::Assets::Load<Engine::Template>("Templates/Characters/Castaway");
    ASSERT_NE(made, nullptr);
    SceneObject* castaway = Engine::Instantiate(*made, holder->transform());
    for (const Content::Castaway::Part& part : Content::Castaway::Rig()) {
        SCOPED_TRACE(part.path);
        const Engine::Transform* found = castaway->transform()->Find(part.path);
        ASSERT_NE(found, nullptr);
        EXPECT_LT(glm::length(found->localPosition() - part.rest), 1e-6f);
    }
    // Everything below the holder is inactive, so without true no mesh would be found and the box
    // would come back inside out.
    const auto [low, high] = DrawnBox(*castaway, true);
    EXPECT_NEAR(low.y, 0.0f, 0.01f);
    EXPECT_NEAR(high.y, 1.0f, 0.01f);

    auto* animator = castaway->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->controller(), nullptr);
    // Exactly one animator in the whole branch: the body placed below must not bring a second one
    // that moves the same parts.
    EXPECT_EQ(castaway->GetComponentsInChildren<Engine::Animator>(true).size(), 1u);
    auto* view = castaway->GetComponent<Characters::MainCharacterView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->animator(), animator);
    EXPECT_EQ(view->bodyCollider(), castaway->GetComponent<Physics::CapsuleCollider>());
    EXPECT_TRUE(castaway->CompareTag(OrvelCore::Game::Cameras::kVirtualCameraSwitchUserTag));
    const auto* body = castaway->GetComponent<Physics::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->constraints(), Physics::RigidbodyConstraints::FreezeRotation);

    // The blend has to write to the animator checked above, under "Speed", the same parameter name
    // that takes the castaway from Tread to Swim in the test before.
    const auto& blend = view->GetModule<Characters::LocomotionCharacterMovingModule>();
    ASSERT_NE(blend._ratio.get(), nullptr);
    EXPECT_EQ(blend._ratio->animator(), animator);
    EXPECT_EQ(blend._ratio->parameterName(), "Speed");
    const auto& sensor = view->GetModule<Characters::SurroundInteractorCharacterSensorModule>();
    ASSERT_NE(sensor.sensor(), nullptr);
    EXPECT_TRUE(sensor.sensor()->isTrigger());
    // These two are asked only to be present: getting them must not throw.
    EXPECT_NO_THROW(view->GetModule<Characters::MainCharacterSpeedModule>());
    EXPECT_NO_THROW(view->GetModule<Characters::MoveToStandOnPointCharacterModule>());

    auto* walking = castaway->GetComponent<Installers::MainCharacterWalkerInstaller>();
    ASSERT_NE(walking, nullptr);
    EXPECT_EQ(walking->_mover.get(), castaway->GetComponent<Walker::GroundMover>());
    EXPECT_EQ(walking->_simpleWalkerController.get(),
              castaway->GetComponent<Walkers::MainCharacterSimpleWalkerController>());
    EXPECT_EQ(walking->_screenJoystickCharacterInput.get(),
              castaway->GetComponent<Walkers::ScreenJoystickCharacterInput>());
    auto* context = castaway->GetComponent<Di::ObjectContext>();
    ASSERT_NE(context, nullptr);
    // The size is asserted first because the entries are then read by index. Their order counts
    // too: the character's installer at 0, the walker's at 1.
    ASSERT_EQ(context->installerComponents.size(), 2u);
    EXPECT_EQ(context->installerComponents[0].get(),
              castaway->GetComponent<Installers::MainCharacterInstaller>());
    EXPECT_EQ(context->installerComponents[1].get(), walking);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(log.Count(Log::Level::Warning), 0u);
}

TEST_F(ContentTemplates, PropsSitWhereTheRaftExpectsThem) {
    ASSERT_TRUE(GameCore::StartUp());
    const struct {
        const char* path;
        // Height of the highest vertex with the prop placed at the origin, always held to 0.005
        // whatever the slack.
        float top;
        // Expected along both x and z, so each prop is square. For the tile, 2.0 with a slack of
        // 0.04 accepts 1.96 to 2.04; for the platform, 1.8 with 0.01 accepts 1.79 to 1.81.
        float width;
        // Planks leave a seam at the tile's edge.
        float slack;
    } cases[] = {{"Templates/Tile", 0.0f, 2.0f, 0.04f},
                 {"Templates/Sea", -0.15f, 120.0f, 0.01f},
                 {"Templates/BuyPlatform", 0.06f, 1.8f, 0.01f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SceneObject* object = Make(c.path);
        ASSERT_NE(object, nullptr);
        const auto [low, high] = DrawnBox(*object);
        EXPECT_NEAR(high.y, c.top, 0.005f);
        EXPECT_NEAR(high.x - low.x, c.width, c.slack);
        EXPECT_NEAR(high.z - low.z, c.width, c.slack);
    }
}

} // namespace
