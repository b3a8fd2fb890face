#include "foundation/signals/Handler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OrvelSignals::Handler;

struct Base {
    virtual ~Base() = default;
    void Plain(int value) { last = value; }
    virtual void Virtual(int value) { last = value; }
    void Constant(int) const {}
    void ByReference(const std::string& value) { text = value; }
    int last = 0;
    std::string text;
};

struct Derived : Base {
    void Virtual(int value) override { last = value * 10; }
};

struct Other {
    void Plain(int) {}
};

int freeCalls = 0;
void FreeFunction(int value) {
    freeCalls += value;
}
void OtherFreeFunction(int) {}

TEST(SignalHandler, MemberFunctionOfOneObjectBuiltTwiceIsEqual) {
    Base object;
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

TEST(SignalHandler, DerivedAndBasePointerToOneObjectAreOneTarget) {
    Derived object;
    Base* asBase = &object;
    EXPECT_EQ((Handler<int>{&object, &Base::Plain}), (Handler<int>{asBase, &Base::Plain}));
}

TEST(SignalHandler, MemberFunctionCallsTheObjectVirtually) {
    Derived object;
    Handler<int>{static_cast<Base*>(&object), &Base::Virtual}(4);
    EXPECT_EQ(object.last, 40);
    Handler<std::string>{&object, &Base::ByReference}("text");
    EXPECT_EQ(object.text, "text");
}

TEST(SignalHandler, FreeFunctionsCompareByFunction) {
    EXPECT_EQ(Handler<int>{&FreeFunction}, Handler<int>{FreeFunction});
    EXPECT_FALSE(Handler<int>{&FreeFunction} == Handler<int>{&OtherFreeFunction});
    freeCalls = 0;
    Handler<int>{&FreeFunction}(3);
    EXPECT_EQ(freeCalls, 3);
}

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

TEST(SignalHandler, MissingTargetIsRejected) {
    Base* nothing = nullptr;
    void (*noFunction)(int) = nullptr;
    EXPECT_THROW((Handler<int>{nothing, &Base::Plain}), std::invalid_argument);
    EXPECT_THROW(Handler<int>{noFunction}, std::invalid_argument);
}

} // namespace
