/*
 * Two components built on different injectable bases are handed to a container through
 * Di::IInjectable, and the test reads back what arrived. One Service instance is bound in the
 * container, each component is injected once, and then the Construct counters and the injected
 * pointer are compared. The component types are registered before the world and the objects exist.
 */
#include "foundation/behaviours/InjCoreBehaviour.h"
#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using OrvelCore::Game::Core::InjCoreBehaviour;
using OrvelCore::Game::Core::InjCoreBehaviourWithValidate;

struct Service {};

// Injects nothing of its own: the base's injection step is enough.
class PlainInjected : public InjCoreBehaviour {
public:
    int constructs = 0;
    void Construct() override { ++constructs; }
    static void Describe(Engine::ClassInfo<PlainInjected, InjCoreBehaviour>& c) {
        c.Name("InjectedBehaviourTestPlain");
    }
};

// Declares a member of its own, which the container fills by the object's registered class.
class ServiceUser : public InjCoreBehaviourWithValidate {
public:
    Service* service = nullptr;
    int constructs = 0;
    void Construct() override { ++constructs; }
    static void Describe(Engine::ClassInfo<ServiceUser, InjCoreBehaviourWithValidate>& c) {
        c.Name("InjectedBehaviourTestServiceUser").Inject("service", &ServiceUser::service);
    }
};

TEST(InjectedBehaviours, AreFilledAndConstructedOnceThroughTheInjectableInterface) {
    // Registration has to come before injection, because InjectAsRegistered receives only an
    // interface reference and must find the concrete class's members by itself.
    Engine::Register<PlainInjected, ServiceUser>();
    Engine::World world;
    Service service;
    Di::Container container{"Scene"};
    container.Bind<Service>().FromInstance(&service);

    Engine::SceneObject* object = Engine::SceneObject::Create("Injected");
    Di::IInjectable* plain = object->AddComponent<PlainInjected>();
    auto* user = object->AddComponent<ServiceUser>();
    container.InjectAsRegistered(*plain);
    // The cast hides the static type ServiceUser, so the service member can only be found through
    // the registered class.
    container.InjectAsRegistered(*static_cast<Di::IInjectable*>(user));

    EXPECT_EQ(static_cast<PlainInjected*>(plain)->constructs, 1);
    // Exactly 1 also rules out a second Construct call, such as one for the base and another for
    // the derived class.
    EXPECT_EQ(user->constructs, 1);
    EXPECT_EQ(user->service, &service);
}

} // namespace
