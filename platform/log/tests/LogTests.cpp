/*
 * Checks pattern filling against a table of cases, and the nesting of captures by logging before,
 * during and after an inner one.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogFormat, ReplacesNumberedPlaceholders) {
    struct Case {
        std::string_view pattern;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Besides plain replacement, the cases cover a repeated index, an index past the last
    // argument, and braces that are empty, unclosed or hold no number; these last must come out
    // unchanged.
    const Case cases[] = {
        {"Signal already registered for type {0}", {"A.B"}, "Signal already registered for type A.B"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"{2} stays when missing", {"a"}, "{2} stays when missing"},
        {"{x} and {} and {", {"a"}, "{x} and {} and {"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::FormatTexts(c.pattern, c.arguments), c.expected) << c.pattern;
    }
    // Format turns each argument into text by streaming it, so numbers need no conversion by the
    // caller.
    EXPECT_EQ(Log::Format("{0} of {1}", 3, 4.5), "3 of 4.5");
}

TEST(LogCapture, CollectsWhileAliveAndNests) {
    Log::Capture outer;
    Log::Warning("first");
    {
        Log::Capture inner;
        Log::Error("second");
        EXPECT_TRUE(inner.Contains(Log::Level::Error, "second"));
        EXPECT_FALSE(inner.Contains("first"));
    }
    // With the inner capture gone, messages reach the outer one again; it ends up with "first" and
    // "third", as "second" went to the inner one alone.
    Log::Info("third");
    EXPECT_EQ(outer.entries().size(), 2u);
    EXPECT_TRUE(outer.Contains(Log::Level::Warning, "first"));
    EXPECT_FALSE(outer.Contains("second"));
    EXPECT_EQ(outer.Count(Log::Level::Info), 1u);
}

} // namespace
