/*
 * Checks how the JSON fields of a particle system are read into ranges and lifetime curves. Load
 * pastes the given fields into a template file, loads it and hands back the system of a new
 * instance, so the tests see values that have gone through the whole asset path. The log is
 * captured before loading, to show that good fields cause no errors and that bad ones are named.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::ParticleColorCurve;
using Engine::ParticleRange;
using Engine::ParticleSizeCurve;

class ParticleFields : public AssetsTest::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
    }

    // The particle system of a template whose one object has the given system and emission fields.
    Engine::ParticleSystem* Load(const std::string& system, const std::string& emission) {
        // A fresh name for each call, Spray1 and then Spray2, so that a second Load within a test
        // does not reuse the first one's asset name.
        const std::string name = "Spray" + std::to_string(++_made);
        WriteFile(name, R"({"object": {"name": "Spray", "components": [
            {"type": "ParticleSystem", "fields": {)" +
                            system + R"(, "_emission": {)" + emission + R"(}}},
            {"type": "ParticleSystemRenderer", "fields": {"_renderMode": "Stretch", "_velocityScale": 0.5}}]}})");
        auto spray = Engine::Assets::Load<Engine::Template>(name);
        return spray != nullptr ? Engine::Instantiate(*spray)->GetComponent<Engine::ParticleSystem>()
                                : nullptr;
    }

    Engine::World world;

private:
    int _made = 0;
};

TEST_F(ParticleFields, StartValuesAreNumbersOrRangesAndLifeCurvesKeysOrTheFormerEndMultipliers) {
    Log::Capture log;
    Engine::ParticleSystem* system =
        Load(R"("_startLifetime": [1, 2], "_startSize": 0.5, "_startRotation": [0, 90],
                "_simulationSpace": "Local")",
             R"("startSpeed": [2, 3], "rateOverDistance": 4, "drag": 0.5, "rotationSpeed": 45,
                "endSizeMultiplier": 0.25, "endColorMultiplier": [1, 1, 1, 0])");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(system->startLifetime(), ParticleRange(1, 2));
    EXPECT_EQ(system->startSize(), ParticleRange(0.5f));
    EXPECT_EQ(system->startRotation(), ParticleRange(0, 90));
    EXPECT_EQ(system->simulationSpace(), Engine::ParticleSystemSimulationSpace::Local);
    const Engine::ParticleEmission& emission = system->emission();
    EXPECT_EQ(emission.startSpeed, ParticleRange(2, 3));
    EXPECT_EQ(emission.rateOverDistance, 4.0f);
    EXPECT_EQ(emission.drag, 0.5f);
    EXPECT_EQ(emission.rotationSpeed, 45.0f);
    // An end multiplier is read as a curve that starts from 1, or from white for colours, and runs
    // to the given value.
    EXPECT_EQ(emission.sizeOverLifetime, ParticleSizeCurve::Between(1.0f, 0.25f));
    EXPECT_EQ(emission.colorOverLifetime, ParticleColorCurve::Between(Color::white(), Color(1, 1, 1, 0)));
    const auto* renderer = system->GetComponent<Engine::ParticleSystemRenderer>();
    EXPECT_EQ(renderer->renderMode(), Engine::ParticleSystemRenderMode::Stretch);
    EXPECT_EQ(renderer->velocityScale(), 0.5f);

    // Keys read between them and hold outside.
    system = Load(R"("_startLifetime": 1)",
                  R"("sizeOverLifetime": [{"time": 0.2, "value": 1}, {"time": 0.6, "value": 3}])");
    ASSERT_NE(system, nullptr);
    const ParticleSizeCurve& size = system->emission().sizeOverLifetime;
    // At 0.4, halfway between the keys at 0.2 and 0.6, the size is halfway from 1 to 3. Before the
    // first key it stays at 1 and after the last at 3.
    const struct {
        float t;
        float size;
    } cases[] = {{0.0f, 1.0f}, {0.4f, 2.0f}, {0.6f, 3.0f}, {1.0f, 3.0f}};
    for (const auto& c : cases) {
        // The 7 is what Evaluate returns for a curve without keys, so it must not show up in these
        // results.
        EXPECT_FLOAT_EQ(size.Evaluate(c.t, 7.0f), c.size) << c.t;
    }
    EXPECT_EQ(ParticleSizeCurve().Evaluate(0.5f, 7.0f), 7.0f) << "no keys";
}

// Keys are counted from 0, so key 1 is the second, whose time 0.1 lies before 0.5. The whole curve
// is dropped, not just the key at fault, but the system itself still loads.
TEST_F(ParticleFields, KeysOutOfOrderAreRefusedNamingTheField) {
    Log::Capture log;
    Engine::ParticleSystem* system = Load(
        R"("_startLifetime": 1)",
        R"("colorOverLifetime": [{"time": 0.5, "value": [1, 0, 0]}, {"time": 0.1, "value": [0, 1, 0]}])");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "colorOverLifetime"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "key 1 comes before"));
    EXPECT_TRUE(system->emission().colorOverLifetime.keys().empty());
}

} // namespace
