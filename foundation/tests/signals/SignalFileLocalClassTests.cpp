/*
 * Checks that two classes with the same name, each in the anonymous namespace of its own source
 * file, are kept apart by a hub. One is declared here and the other is reached through the
 * AnotherFile functions. Their printed type names are equal, so the hub has to tell them apart by
 * something else, both when it looks a signal up and when a dispatch travels to a sub-hub.
 */
#include "FileLocalSignalOfAnotherFile.h"
#include "foundation/signals/SignalHub.h"
#include "foundation/signals/TypeName.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace {

using namespace OrvelSignals;

// The same name as the other file's class, and the same argument form.
struct Alarm : ASignal<int> {};

TEST(SignalFileLocalClass, ClassesOfOneNameInTwoFilesAreTwoSignals) {
    SignalHub hub("Project");
    Api::ISignal& ours = hub.Get<Alarm>();
    Api::ISignal& theirs = AnotherFile::Alarm(hub);
    EXPECT_NE(&ours, &theirs);
    EXPECT_EQ(FullTypeName(typeid(ours)), FullTypeName(typeid(theirs)));
    EXPECT_NE(ours.hash(), theirs.hash());
    // Searching backwards from position 0 can match just at the start, so this is a prefix test:
    // the type name, then "@", then a part that differs between the two classes.
    EXPECT_EQ(ours.hash().rfind(FullTypeName(typeid(ours)) + "@", 0), 0u) << ours.hash();
    EXPECT_EQ(hub.GetSignalByHash(ours.hash()), &ours);
    EXPECT_EQ(hub.GetSignalByHash(theirs.hash()), &theirs);
    // The name alone would be ambiguous, so it finds neither signal.
    EXPECT_EQ(hub.GetSignalByHash(FullTypeName(typeid(ours))), nullptr);
}

TEST(SignalFileLocalClass, ADispatchReachesOnlyItsOwnClassDownTheTree) {
    SignalHub project("Project");
    const auto scene = project.CreateSub("Scene");
    std::vector<int> oursHeard;
    std::vector<int> theirsHeard;
    scene->Get<Alarm>().On([&oursHeard](int value) { oursHeard.push_back(value); });
    AnotherFile::ListenToAlarm(*scene, theirsHeard);

    project.Get<Alarm>().Dispatch(1);
    AnotherFile::DispatchAlarm(project, 2);
    // Registered on the project hub in the other order.
    SignalHub other("Other");
    const auto sub = other.CreateSub("Sub");
    AnotherFile::ListenToAlarm(*sub, theirsHeard);
    // The factor of 10 marks calls made through the second tree: 4 arrives as 40.
    sub->Get<Alarm>().On([&oursHeard](int value) { oursHeard.push_back(value * 10); });
    AnotherFile::DispatchAlarm(other, 3);
    other.Get<Alarm>().Dispatch(4);

    EXPECT_EQ(oursHeard, (std::vector<int>{1, 40}));
    EXPECT_EQ(theirsHeard, (std::vector<int>{2, 3}));
}

} // namespace
