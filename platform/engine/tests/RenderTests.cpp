/*
 * Checks the boxes of renderers, the life of particle systems and the reading of meshes from JSON.
 * The particle cases build inactive effects with MakeEffect, activate them and move simulated time
 * on with the world's RunFor, so no real time passes. Each effect carries a listener that counts
 * reported stops, which lets a case tell a system that ended from one that was silenced. The mesh
 * case at the end needs neither world nor fixture.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/test_support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Engine::ParticleSystem;
using Engine::SceneObject;
using Engine::Vector3;

using EngineTesting::ExpectNear;

// Sits on the same object as its particle system and counts the reports, so that a missing stop
// and a doubled one both show.
class StopListener : public Engine::Component, public Engine::IParticleSystemStoppedListener {
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

class RenderTest : public testing::Test {
protected:
    // An effect that reports its stop, not yet playing.
    ParticleSystem* MakeEffect(float duration, float lifetime, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create("Effect", parent ? parent->transform() : nullptr);
        // Activating an object starts its system, so it stays inactive until duration, lifetime
        // and stop action are set.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetDuration(duration);
        system->SetStartLifetime(lifetime);
        system->SetStopAction(Engine::ParticleSystemStopAction::Callback);
        _listeners.push_back(object->AddComponent<StopListener>());
        return system;
    }

    Engine::World _world;
    // In the order of the MakeEffect calls: index 1 belongs to the second effect of a case. The
    // objects own the listeners; these are plain pointers.
    std::vector<StopListener*> _listeners;
};

TEST_F(RenderTest, RendererWorldBoxFollowsTheTransform) {
    SceneObject* object = SceneObject::Create("Box");
    auto* renderer = object->AddComponent<Engine::Renderer>();
    // The second argument is the full size, so the half extents start as {1, 2, 3}. The x scale of
    // 2 makes them {2, 2, 3}, and the turn {3, 2, 2}.
    renderer->SetLocalBounds(Engine::Bounds({0, 0, 0}, {2, 4, 6}));
    object->transform()->SetPosition({10, 0, 0});
    object->transform()->SetLocalScale({2, 1, 1});
    object->transform()->SetEulerAngles({0, 90, 0});
    // Turned a quarter about y: the x extent (2 * 2 / 2) and the z extent (3) swap.
    ExpectNear(renderer->bounds().center(), {10, 0, 0});
    ExpectNear(renderer->bounds().extents(), {3, 2, 2});
}

TEST_F(RenderTest, MeshRendererTakesTheMeshBoxFromAnAuthoredTemplate) {
    Engine::RegisterRenderTypes();
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    // Without the environment variable the path is taken from the working directory, which then
    // has to be the top of the source tree.
    Engine::Assets::SetRoot(std::filesystem::path(source ? source : ".") /
                            "platform/engine/tests/data/Assets");
    auto plank = Engine::Assets::Load<Engine::Template>("Templates/Plank");
    ASSERT_NE(plank, nullptr);
    SceneObject* object = Engine::Instantiate(*plank);
    auto* mesh = object->GetComponent<Engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    ExpectNear(mesh->bounds().size(), {2, 0.2f, 1});
    auto* renderer = object->GetComponent<Engine::Renderer>();
    ExpectNear(renderer->bounds().center(), {0, 1.1f, 0});
    // The world box is 4 long where the mesh is 2, which shows that the template's transform is
    // applied to the mesh's own box.
    ExpectNear(renderer->bounds().size(), {4, 0.2f, 1});

    auto* system = object->GetComponent<ParticleSystem>();
    EXPECT_EQ(system->duration(), 0.5f);
    EXPECT_EQ(system->startColor(), Engine::Color(1, 0, 0));
    EXPECT_EQ(system->stopAction(), Engine::ParticleSystemStopAction::Callback);
    EXPECT_TRUE(system->isPlaying());
    Engine::Assets::UnloadAll();
}

TEST_F(RenderTest, ParticleSystemReportsItsStopAfterDurationAndLifetime) {
    ParticleSystem* system = MakeEffect(0.5f, 0.25f);
    system->sceneObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
    // Emission ends at 0.5 s and the last particle can live until 0.75 s. The checks fall at 0.45
    // s, still emitting, 0.55 s, only particles left, and 0.8 s, stopped.
    _world.RunFor(0.45f);
    EXPECT_TRUE(system->isEmitting());
    _world.RunFor(0.1f);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(_listeners[0]->stops, 0);
    _world.RunFor(0.25f);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(_listeners[0]->stops, 1);
    // A system that has ended must not report again while time goes on.
    _world.RunFor(1.0f);
    EXPECT_EQ(_listeners[0]->stops, 1);

    // Played again, it reports again.
    system->Play();
    _world.RunFor(1.0f);
    EXPECT_EQ(_listeners[0]->stops, 2);
}

TEST_F(RenderTest, StopEndsEmissionOrClearsAndLoopsRunUntilStopped) {
    ParticleSystem* looping = MakeEffect(0.1f, 0.2f);
    looping->SetLoop(true);
    looping->sceneObject()->SetActive(true);
    // Twenty times the duration, so only looping can keep it emitting.
    _world.RunFor(2.0f);
    EXPECT_TRUE(looping->isEmitting());
    // A plain Stop ends emission only. Particles already out live up to 0.2 s more, so the stop is
    // reported within the next 0.25 s.
    looping->Stop();
    EXPECT_TRUE(looping->isPlaying());
    _world.RunFor(0.25f);
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(_listeners[0]->stops, 1);

    looping->Play();
    looping->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Clearing leaves no particles to wait for, so the system ends and reports within the call,
    // without a frame being run.
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(_listeners[0]->stops, 2);
}

TEST_F(RenderTest, PlayAndStopReachChildSystemsUnlessAskedNot) {
    ParticleSystem* parent = MakeEffect(1.0f, 0.0f);
    ParticleSystem* child = MakeEffect(1.0f, 0.0f, parent->sceneObject());
    parent->sceneObject()->SetActive(true);
    // Activation has started the parent, so both systems are first brought to a known stop.
    parent->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(RenderTest, PausedTimeHoldsScaledSystemsAndDeactivationClearsQuietly) {
    ParticleSystem* scaled = MakeEffect(0.2f, 0.0f);
    ParticleSystem* unscaled = MakeEffect(0.2f, 0.0f);
    unscaled->SetUseUnscaledTime(true);
    scaled->sceneObject()->SetActive(true);
    unscaled->sceneObject()->SetActive(true);
    // At scale 0 scaled time stands still while RunFor still moves unscaled time, here by 0.5 s,
    // well past the 0.2 s duration.
    Engine::Time::SetTimeScale(0.0f);
    _world.RunFor(0.5f);
    EXPECT_TRUE(scaled->isPlaying());
    EXPECT_FALSE(unscaled->isPlaying());
    EXPECT_EQ(_listeners[1]->stops, 1);

    scaled->sceneObject()->SetActive(false);
    EXPECT_FALSE(scaled->isPlaying());
    // Deactivation ends the effect without a report, unlike a stop.
    EXPECT_EQ(_listeners[0]->stops, 0);
}

} // namespace

namespace {

TEST(RenderMesh, ReadsItsVertexDataAndSubMeshesFromAuthoredFields) {
    const Engine::Json authored = Engine::Json::Parse(R"({
        "_vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1], [1, 0, 1]],
        "_colors": [[1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 1]],
        "_uv": [[0, 0], [1, 0], [0, 1], [1, 1]],
        "_subMeshes": [[0, 2, 1], [1, 2, 3]]
    })");
    Engine::Mesh mesh;
    Engine::ReadContext read("Meshes/Quad");
    Engine::FieldsOf<Engine::Mesh>().Read(authored, mesh, read);
    EXPECT_EQ(read.errorCount(), 0);
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.colors().size(), 4u);
    EXPECT_EQ(mesh.uv()[3], Engine::Vector2(1, 1));
    ASSERT_EQ(mesh.subMeshCount(), 2);
    // Sub-meshes count from 0, so this is the second list; the full triangle list below is both
    // lists joined in order.
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
}

} // namespace
