#include "WindowFixture.h"

#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/presenters/Presenter.h"
#include "platform/di/Binder.h"

#include <gtest/gtest.h>

namespace {

namespace Views = OrvelCore::Game::UI;

struct CountModel {
    int value = 0;
};
class CountView : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<CountView, Engine::Behaviour>&) {}
};
struct CountController {};

// Reads what it was given in Construct, as a presenter wires itself.
class CountPresenter : public Views::PresenterMVC<CountModel, CountView, CountController> {
public:
    static void Describe(
        Engine::ClassInfo<CountPresenter, Views::PresenterMVC<CountModel, CountView, CountController>>&) {}
    void Construct() override {
        // Recording the result here, and not after Resolve, is what proves the order: fields
        // filled after Construct would leave this false.
        seenAtConstruct = model != nullptr && view != nullptr && controller != nullptr;
    }
    bool seenAtConstruct = false;
};

class PresenterTest : public WindowsTest::WindowFixture {};

TEST_F(PresenterTest,
       TheContainerFillsModelViewAndControllerBeforeConstructAndTheViewReadsNullOnceDestroyed) {
    auto* level = Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
    CountModel model;
    CountController controller;
    auto* view = MakeUiObject("View")->AddComponent<CountView>();
    // The container is given pointers to existing objects. The model and controller are locals,
    // and the presenter keeps their addresses, so they must outlive its use.
    container.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
    container.Bind<CountModel>().FromInstance(&model);
    container.Bind<CountController>().FromInstance(&controller);
    container.Bind<CountView>().FromInstance(view);
    container.Bind<CountPresenter>().AsSingle();

    CountPresenter* presenter = &container.Resolve<CountPresenter>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(presenter->seenAtConstruct);
    EXPECT_EQ(presenter->model, &model);
    EXPECT_EQ(presenter->controller, &controller);
    EXPECT_EQ(presenter->level, level);

    // Destroy takes effect as the world steps, so a frame runs before the check. The presenter
    // outlives its view and must see null, not a stale address.
    world.Destroy(view->sceneObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(presenter->view, nullptr);
}

} // namespace
