/*
 * Plays two looped tween presets, a scale pulse and a rotation shake, frame by frame in a world of
 * its own. Each step ends on a boundary of the animation, so the expected values are the turning
 * points and do not depend on the easing between them. The shake runs inside a sequence made by
 * the test, which sets the loops and the link before the preset adds its tweens.
 */
#include "foundation/tween_presets/PulseAnimations.h"
#include "foundation/tween_presets/ShakeAnimations.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace Presets = OrvelCore::Tools;

// An angle in (-180, 180].
float Signed(float degrees) {
    // The remainder keeps the sign of the input and lies within one turn, so a single correction
    // below is enough. An angle of 355 becomes -5, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    }
    if (a <= -180.0f) {
        a += 360.0f;
    }
    return a;
}

// The looped uses the game makes of the presets: a pulse repeated 3 times (1.5 s in all) and an
// endless attention shake (0.5 s wait, then a 10-step shake: 1.45 s a loop) linked to an object.
TEST(ReviewTweenPresets, LoopedPulseAndEndlessLinkedShake) {
    Engine::World world;
    Tween::Runner::shared().KillAll();
    auto* object = Engine::SceneObject::Create("o");
    auto* t = object->transform();
    Presets::PulseAnimations::PulseScaleDefault(*t, 1.0f, 1.2f, 0.5f).SetLoops(3);
    // Each step of 0.25 s is half of the 0.5 s pulse, so the values alternate between the peak and
    // the base, six steps for three loops.
    const float expected[] = {1.2f, 1.0f, 1.2f, 1.0f, 1.2f, 1.0f};
    for (float e : expected) {
        world.Step(0.25f);
        EXPECT_NEAR(t->localScale().x, e, 1e-4f);
    }
    // One step past the end shows that no fourth loop starts and that the scale rests at its base.
    world.Step(0.25f);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(Tween::IsTweening(t));

    auto* icon = Engine::SceneObject::Create("icon")->transform();
    Tween::Sequence s = Tween::NewSequence().SetLoops(-1).SetLink(*object);
    s.AppendInterval(0.5f);
    Presets::ShakeAnimations::ShakeLocalRotationZ(*icon, 5.0f, 0.1f, 10.0f, s, icon);
    // The argument false leaves out the loops, which are endless here, and gives the length of one
    // pass.
    EXPECT_NEAR(s.Duration(false), 1.45f, 1e-5f);
    for (int loop = 0; loop < 2; ++loop) {
        world.Step(0.25f);
        world.Step(0.25f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), 0.0f, 1e-3f);
        world.Step(0.025f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), -5.0f, 1e-2f);
        world.Step(0.05f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), 5.0f, 1e-2f);
        // Two of the nineteen shakes are done, and these steps play the other 17. The 0.025 s
        // after them is the return to zero, so the pass ends on its boundary at 1.45 s and the
        // next one can be sampled at the same times.
        for (int i = 0; i < 17; ++i)
            world.Step(0.05f);
        world.Step(0.025f);
        EXPECT_NEAR(Signed(icon->localEulerAngles().z), 0.0f, 1e-2f);
    }
    EXPECT_TRUE(s.IsActive());
    // The linked object goes while the icon being animated stays, so it is the link that must end
    // the sequence.
    Engine::Destroy(object);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_FALSE(s.IsActive());
    Tween::Runner::shared().KillAll();
}
} // namespace
