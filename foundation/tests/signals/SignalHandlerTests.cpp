/*
 * Tests the callable wrapper that signals store: how it is built from a member function, a free
 * function or a lambda, when two wrappers count as equal, and whether a call lands on the right
 * object. Equality matters because Has and Off are given a newly built handler and must find the
 * subscribed one. Small classes with single, multiple and virtual inheritance leave their result
 * in a field, where the tests read it back.
 */
#include "foundation/signals/Handler.h"
#include "foundation/signals/TheSignal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OrvelSignals::Handler;

struct Base {
    virtual ~Base() = default;
    void Plain(int value) { last = value; }
    virtual void Virtual(int value) { last = value; }
    // Leaves no trace, so a call through it is expected to keep both fields at 0.
    void Constant(int) const {}
    void ByReference(const std::string& value) { text = value; }
    int last = 0;
    std::string text;
};

struct Derived : Base {
    void Virtual(int value) override { last = value * 10; }
};

// Unrelated to Base but with a member of the same name and signature, so a comparison that looked
// at the signature alone would be caught.
struct Other {
    void Plain(int) {}
};

// A plain function has no object or closure to write to, hence the global. The test that reads it
// sets it to 0 first.
int freeCalls = 0;
void FreeFunction(int value) {
    freeCalls += value;
}
void OtherFreeFunction(int) {}

TEST(SignalHandler, MemberFunctionOfOneObjectBuiltTwiceIsEqual) {
    Base object;
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Handler<int>{&object, &Base::Plain}), (Handler<int>{&object, &Base::Plain}));
    EXPECT_EQ((Handler<int>{&object, &Base::Constant}), (Handler<int>{&object, &Base::Constant}));
    EXPECT_EQ((Handler<int>{&object, &Base::Virtual}), (Handler<int>{&object, &Base::Virtual}));
}

TEST(SignalHandler, DifferentObjectOrMemberIsNotEqual) {
    Base first;
    Base second;
    Other other;
    const Handler<int> handler{&first, &Base::Plain};
    EXPECT_FALSE(handler == (Handler<int>{&second, &Base::Plain}));
    EXPECT_FALSE(handler == (Handler<int>{&first, &Base::Virtual}));
    EXPECT_FALSE(handler == (Handler<int>{&other, &Other::Plain}));
    EXPECT_FALSE(handler == Handler<int>{&FreeFunction});
}

// The two pointers differ in static type but lead to one object and one member, so subscribing
// through one and unsubscribing through the other can work.
TEST(SignalHandler, DerivedAndBasePointerToOneObjectAreOneTarget) {
    Derived object;
    Base* asBase = &object;
    EXPECT_EQ((Handler<int>{&object, &Base::Plain}), (Handler<int>{asBase, &Base::Plain}));
}

TEST(SignalHandler, MemberFunctionCallsTheObjectVirtually) {
    Derived object;
    // The pointer is a Base and so is the member, yet the override runs: 4 * 10 gives 40, where
    // Base would have stored 4.
    Handler<int>{static_cast<Base*>(&object), &Base::Virtual}(4);
    EXPECT_EQ(object.last, 40);
    Handler<std::string>{&object, &Base::ByReference}("text");
    EXPECT_EQ(object.text, "text");
}

TEST(SignalHandler, FreeFunctionsCompareByFunction) {
    // A function name decays to a pointer, so both spellings give the same target.
    EXPECT_EQ(Handler<int>{&FreeFunction}, Handler<int>{FreeFunction});
    EXPECT_FALSE(Handler<int>{&FreeFunction} == Handler<int>{&OtherFreeFunction});
    freeCalls = 0;
    Handler<int>{&FreeFunction}(3);
    EXPECT_EQ(freeCalls, 3);
}

// Closures cannot be compared, so identity belongs to the handler: two built from one lambda
// differ, while a copy of a handler equals its source. Code that wants to unsubscribe a lambda has
// to keep the handler or the handle.
TEST(SignalHandler, LambdaEqualsOnlyItselfAndItsCopies) {
    int calls = 0;
    auto lambda = [&calls](int) { ++calls; };
    const Handler<int> first{lambda};
    const Handler<int> second{lambda};
    const Handler<int> copy = first; // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first, copy);
    copy(1);
    EXPECT_EQ(calls, 1);
}

// Member functions of every shape a class gives them, through the handler and through a signal: on the
// first base or a later one (whose object pointer is adjusted), virtual or not, with parameters as a
// dispatch passes them or otherwise, returning a value or not.
struct Second {
    virtual ~Second() = default;
    virtual void Twice(int value) { second = value * 2; }
    void Store(int value) { second = value; }
    int second = 0;
};

// Second is not the first base, so its part of the object starts at another address than the
// whole. The overrides use factors of their own, 100 and 20, to show which version ran.
struct Both : Base, Second {
    void Virtual(int value) override { last = value * 100; }
    void Twice(int value) override { second = value * 20; }
    void ByConstReference(const int& value) { last = value + 1; }
    int Returning(int value) {
        last = value + 2;
        return value;
    }
    void NoThrow(int value) noexcept { last = value + 3; }
    void Text(const std::string& value) { text = value; }
    void TextByValue(std::string value) { text = value + "!"; }
};

TEST(SignalHandler, EveryShapeOfMemberFunctionReachesItsObject) {
    struct Case {
        const char* name;
        // A capture-free lambda converts to this pointer. Each call builds a new handler, which
        // the Has check below relies on.
        Handler<int> (*make)(Both& object);
        int last;
        int second;
    };
    const Case cases[] = {
        {"plain",
         [](Both& o) {
             return Handler<int>{&o, &Base::Plain};
         },
         5, 0},
        {"const",
         [](Both& o) {
             return Handler<int>{&o, &Base::Constant};
         },
         0, 0},
        {"virtual through the base",
         [](Both& o) {
             return Handler<int>{static_cast<Base*>(&o), &Base::Virtual};
         },
         500, 0},
        {"second base",
         [](Both& o) {
             return Handler<int>{&o, &Second::Store};
         },
         0, 5},
        {"virtual of the second base",
         [](Both& o) {
             return Handler<int>{static_cast<Second*>(&o), &Second::Twice};
         },
         0, 100},
        {"second base's member as the class's own",
         [](Both& o) {
             // The cast turns a member of Second into one of Both, so the needed pointer
             // adjustment travels inside the member pointer instead of being made on the object
             // beforehand.
             return Handler<int>{&o, static_cast<void (Both::*)(int)>(&Second::Store)};
         },
         0, 5},
        {"virtual of the second base as the class's own",
         [](Both& o) {
             return Handler<int>{&o, static_cast<void (Both::*)(int)>(&Second::Twice)};
         },
         0, 100},
        {"by const reference",
         [](Both& o) {
             // With 5 passed in, this row and the next two expect 5 + 1, 5 + 2 and 5 + 3, one
             // distinct result for each function.
             return Handler<int>{&o, &Both::ByConstReference};
         },
         6, 0},
        {"returning a value",
         [](Both& o) {
             return Handler<int>{&o, &Both::Returning};
         },
         7, 0},
        {"noexcept",
         [](Both& o) {
             return Handler<int>{&o, &Both::NoThrow};
         },
         8, 0},
    };
    for (const Case& test : cases) {
        Both called;
        test.make(called)(5);
        EXPECT_EQ(called.last, test.last) << test.name;
        EXPECT_EQ(called.second, test.second) << test.name;

        // A second object starts from zero, so results of the direct call cannot hide a failure of
        // the call through the signal.
        Both dispatched;
        OrvelSignals::TheSignal<int> signal;
        signal.On(test.make(dispatched));
        signal.Dispatch(5);
        EXPECT_EQ(dispatched.last, test.last) << test.name;
        EXPECT_EQ(dispatched.second, test.second) << test.name;
        EXPECT_TRUE(signal.Has(test.make(dispatched))) << test.name;
    }

    Both object;
    OrvelSignals::TheSignal<std::string> text;
    text.On({&object, &Both::Text});
    text.Dispatch("raft");
    EXPECT_EQ(object.text, "raft");
    // Unsubscribes by an equal handler built on the spot; no handle was kept.
    text.Off({&object, &Both::Text});
    text.On({&object, &Both::TextByValue});
    text.Dispatch("raft");
    EXPECT_EQ(object.text, "raft!");
}

// A virtual member subscribed while the object is built is looked up when it is called, so the
// override of the finished object runs.
TEST(SignalHandler, VirtualMemberSubscribedByABaseConstructorCallsTheOverride) {
    struct Listener {
        // While this constructor runs the object is still just a Listener, so resolving the
        // virtual function here would fix the base version and later give -3 instead of 3.
        explicit Listener(OrvelSignals::TheSignal<int>& signal) { signal.On({this, &Listener::Heard}); }
        virtual ~Listener() = default;
        // The signal holds the address of this object, and a copy would not be subscribed, so
        // copying is ruled out.
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual void Heard(int value) { heard = -value; }
        int heard = 0;
    };
    struct Override : Listener {
        using Listener::Listener;
        void Heard(int value) override { heard = value; }
    };
    OrvelSignals::TheSignal<int> signal;
    Override listener(signal);
    signal.Dispatch(3);
    EXPECT_EQ(listener.heard, 3);
    // Declared after the signal, the listener is destroyed first. Unsubscribing here keeps the
    // signal from holding a pointer to an object that has ended.
    signal.OffAll();
}

// A null object or function is refused on construction with invalid_argument, so the error shows
// up where the handler is made and not at a later dispatch.
TEST(SignalHandler, MissingTargetIsRejected) {
    Base* nothing = nullptr;
    void (*noFunction)(int) = nullptr;
    EXPECT_THROW((Handler<int>{nothing, &Base::Plain}), std::invalid_argument);
    EXPECT_THROW(Handler<int>{noFunction}, std::invalid_argument);
}

} // namespace
