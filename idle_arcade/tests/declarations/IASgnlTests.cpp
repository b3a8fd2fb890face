/*
 * Checks that the signals declared for the module work through a signal hub. Each signal type is
 * requested from one hub, which creates or returns the single instance for that type; then one
 * signal is dispatched to show that its argument arrives at its own listeners and nowhere else.
 */
#include "foundation/signals/SignalHub.h"
#include "idle_arcade/declarations/IASgnl.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace OrvelSDK::Modules::IdleArcade;

// The fold over the comma operator calls Get once for each listed type, in order. There is nothing
// to compare: a type the hub can't hold would already fail to compile.
template <typename... Signals>
void ObtainEach(OrvelSignals::SignalHub& hub) {
    (static_cast<void>(hub.Get<Signals>()), ...);
}

// Every signal of the module is one instance per hub, and carries its arguments to its listeners.
TEST(IASgnl, EachSignalIsOneInstancePerHubAndCarriesItsArguments) {
    OrvelSignals::SignalHub hub("Scene");
    ObtainEach<IASgnl::Misc::DropAll, IASgnl::Misc::Max, IASgnl::Misc::Enough,
               IASgnl::PaySectionSignals::NoMoney, IASgnl::RoomSignals::Activate,
               IASgnl::MainCharacterSignals::ChangeRoom, IASgnl::GraduallyPayingSignals::Run,
               IASgnl::GraduallyPayingSignals::Stop, IASgnl::ProductStorageSignals::Interact,
               IASgnl::ProductStorageSignals::StopInteraction, IASgnl::MiniGameSignals::Interact,
               IASgnl::MiniGameSignals::Play, IASgnl::MiniGameSignals::Stop, IASgnl::VisitorSignals::Spawn,
               IASgnl::VisitorSignals::Enter, IASgnl::VisitorSignals::ReachedWaitSpot,
               IASgnl::VisitorSignals::Stack, IASgnl::VisitorSignals::Drop, IASgnl::VisitorSignals::Operate,
               IASgnl::VisitorSignals::StartProcessing, IASgnl::VisitorSignals::StopProcessing,
               IASgnl::VisitorSignals::AcceptProduct, IASgnl::VisitorStackingSignals::Start,
               IASgnl::VisitorStackingSignals::Complete, IASgnl::VisitorEscapeSignals::TimesUp>(hub);
    // Same-named classes of different groups are different signals.
    EXPECT_NE(static_cast<void*>(&hub.Get<IASgnl::MiniGameSignals::Stop>()),
              static_cast<void*>(&hub.Get<IASgnl::GraduallyPayingSignals::Stop>()));
    EXPECT_EQ(&hub.Get<IASgnl::Misc::Max>(), &hub.Get<IASgnl::Misc::Max>());

    Engine::Vector3 heard{0.0f};
    hub.Get<IASgnl::Misc::Max>().On([&heard](Engine::Vector3 position) { heard = position; });
    int enoughHeard = 0;
    // This signal carries the same argument type as Max, so its count staying at 0 shows that
    // signals are told apart by class and not by payload.
    hub.Get<IASgnl::Misc::Enough>().On([&enoughHeard](Engine::Vector3) { ++enoughHeard; });
    hub.Get<IASgnl::Misc::Max>().Dispatch(Engine::Vector3(1, 2, 3));
    EXPECT_EQ(heard, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(enoughHeard, 0);
}

} // namespace
