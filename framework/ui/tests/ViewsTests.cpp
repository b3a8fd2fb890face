/*
 * Checks that a view gets its signal hub and its Construct call through hierarchy injection, finds
 * its own and its parent's rectangle, and switches its object on and off with Show and Hide.
 * Unlike the tests built on the window fixture, it sets up its own world, hub and container.
 */
#include "framework/ui/views/CoreUIView.h"

#include "foundation/signals/SignalHub.h"
#include "platform/di/Container.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/ui/rect/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::UI::CoreUIView;

// Counts Construct calls, so that a second injection of the same view would show up as 2.
class CountingView : public CoreUIView {
public:
    static void Describe(Engine::ClassInfo<CountingView, CoreUIView>& c) { c.Name("CountingView"); }
    int constructs = 0;
    void Construct() override { ++constructs; }
};

TEST(CoreUIViewTest, GetsTheHubOnInjectionAndItsRectanglesOnFirstUse) {
    Engine::World world;
    Engine::Register<CountingView>();
    OrvelSignals::SignalHub hub("Scene");
    Di::Container container("Scene");
    container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);

    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    auto* parentRect = parent->AddComponent<UI::RectTransform>();
    Engine::SceneObject* object = Engine::SceneObject::Create("View", parent->transform());
    auto* rect = object->AddComponent<UI::RectTransform>();
    auto* view = object->AddComponent<CountingView>();
    // The object is inactive before injection starts, so the test also proves that injection from
    // the parent reaches inactive children.
    object->SetActive(false);

    Di::InjectHierarchy(container, *parent);
    EXPECT_EQ(view->hub, &hub);
    EXPECT_EQ(view->constructs, 1);
    EXPECT_EQ(view->rectTransform(), rect);
    // The parent rectangle comes from the object given at creation, one step up the hierarchy.
    EXPECT_EQ(view->rectTransformParent(), parentRect);

    view->Show();
    EXPECT_TRUE(object->activeSelf());
    view->Hide();
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
