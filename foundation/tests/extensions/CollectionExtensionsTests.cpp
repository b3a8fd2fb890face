/*
 * Exercises the list, array, dictionary and clone helpers on small containers, without a world or
 * scene objects. Most tests call a helper on literal data and compare the whole result, so a
 * changed order fails as surely as a wrong element. Empty, absent and out-of-range input is tried
 * beside the normal case because the helpers answer it differently: some return a default-built
 * value, some -1, and some throw. The clone test depends on the JSON conversion pair defined
 * beside its struct.
 */
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/extensions/ArrayUtils.h"
#include "foundation/extensions/CloneUtils.h"
#include "foundation/extensions/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

namespace AE = OrvelCore::Tools::ArrayExtensions;
namespace AU = OrvelCore::Tools::ArrayUtils;
namespace DE = OrvelCore::Tools::DictionaryExtensions;

TEST(ArrayExtensions, MiddleRoundsHalvesToTheEvenIndex) {
    // The index is half the count, with exact halves going to the even neighbour: 5 items give 2.5
    // and index 2, while 7 items give 3.5 and index 4. Plain integer division would give 3 for
    // seven items.
    const std::pair<int, int> countToIndex[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}};
    for (const auto& [count, index] : countToIndex) {
        std::vector<int> list;
        for (int i = 0; i < count; ++i) {
            // Each value is ten times its index, so the item returned tells which index was
            // picked.
            list.push_back(i * 10);
        }
        EXPECT_EQ(AE::Middle(list), index * 10) << count;
    }
    EXPECT_EQ(AE::Middle(std::vector<std::string>{}), "");
}

TEST(ArrayExtensions, MinAndMaxItemKeepTheFirstOnTiesAndHonourIsValid) {
    struct Item {
        std::string name;
        float weight;
    };
    // b and c tie for the lowest weight and d and e for the highest, so the expected names show
    // that the earlier item wins.
    const std::vector<Item> items{{"a", 2}, {"b", 1}, {"c", 1}, {"d", 3}, {"e", 3}};
    auto weight = [](const Item& item) { return item.weight; };
    EXPECT_EQ(AE::MinItem(items, weight).name, "b");
    EXPECT_EQ(AE::MaxItem(items, weight).name, "d");
    EXPECT_EQ(AE::MinItem(items, weight, [](const Item& item) { return item.name != "b"; }).name, "c");
    // When the filter rejects every item, a default-built Item comes back, recognisable here by
    // its empty name.
    EXPECT_EQ(AE::MaxItem(items, weight, [](const Item&) { return false; }).name, "");

    // For a list of pointers the default is null, so a caller that filters must check the result
    // before using it.
    const std::vector<const Item*> pointers{&items[0], &items[3]};
    EXPECT_EQ(AE::MinItem(
                  pointers, [](const Item* item) { return item->weight; },
                  [](const Item* const&) { return false; }),
              nullptr);
}

TEST(ArrayExtensions, NextAndPrevGiveTheDefaultAtTheEndsAndForAbsentItems) {
    // The value 5 stands at indexes 1 and 3. Next giving 6 and Prev giving 4 show that the first
    // occurrence is used; from the last one they would give 0 and 6.
    const std::vector<int> list{4, 5, 6, 5};
    EXPECT_EQ(AE::Next(list, 5), 6);
    EXPECT_EQ(AE::Prev(list, 5), 4);
    EXPECT_EQ(AE::Next(list, 6), 5);
    // There is nothing before the first item, so the default int comes back. A caller cannot tell
    // this 0 from a real item of value 0.
    EXPECT_EQ(AE::Prev(list, 4), 0);
    EXPECT_EQ(AE::Next(std::vector<int>{1, 2, 3}, 3), 0);
    EXPECT_EQ(AE::Next(list, 9), 0);
    EXPECT_EQ(AE::Prev(list, 9), 0);
}

TEST(ArrayExtensions, PopLastAndSwapRefuseWhatWouldBeOutsideTheList) {
    std::vector<int> list{1, 2};
    EXPECT_EQ(AE::PopLast(list), 2);
    EXPECT_EQ(list, std::vector<int>{1});
    // Takes the last remaining item, so that the next call meets an empty list.
    AE::PopLast(list);
    EXPECT_THROW(AE::PopLast(list), std::out_of_range);

    std::vector<int> pair{1, 2};
    AE::Swap(pair, 0, 1);
    EXPECT_EQ(pair, (std::vector<int>{2, 1}));
    EXPECT_THROW(AE::Swap(pair, 0, 2), std::out_of_range);
    EXPECT_THROW(AE::Swap(pair, -1, 0), std::out_of_range);
}

TEST(ArrayExtensions, RandomChoicesStayInTheListAndGiveDefaultsWhenEmpty) {
    // A fixed seed makes the draws the same on every run, so the check that all four values turn
    // up cannot fail only now and then.
    Engine::Random::InitState(11);
    // Index 0 is also the answer for an empty list, where it is not a valid position; callers must
    // check for emptiness before indexing with it.
    EXPECT_EQ(AE::RandomIndex(std::vector<int>{}), 0);
    EXPECT_EQ(AE::Random(std::vector<int>{}), 0);
    EXPECT_EQ(AE::Random(std::vector<int>{1, 2}, [](int) { return false; }), 0);

    const std::vector<int> list{1, 2, 3, 4};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(AE::Random(list));
        ASSERT_EQ(AE::Random(list, [](int v) { return v % 2 == 0; }) % 2, 0);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    AE::Shuffle(shuffled);
    // Comparing as multisets ignores order: it proves that no item was lost or doubled, and would
    // pass even if the shuffle left the order as it was.
    EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ArrayExtensions, RemoveByRemovesEveryMatchingItem) {
    std::vector<int> list{1, 2, 3, 2, 4, 2};
    AE::RemoveBy(list, [](int v) { return v == 2; });
    EXPECT_EQ(list, (std::vector<int>{1, 3, 4}));
    // The matches 1, 3 and 5 are neighbours. A loop that erased an item and then stepped forward
    // would jump over the 3.
    std::vector<int> odd{1, 3, 5, 6};
    AE::RemoveBy(odd, [](int v) { return v % 2 == 1; });
    EXPECT_EQ(odd, std::vector<int>{6});
}

TEST(ArrayExtensions, ListHelpers) {
    std::vector<int> list{1};
    AE::Add(list, std::vector<int>{2, 3});
    const int array[] = {4};
    AE::Add(list, array);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(AE::IndexOf(list, [](int v) { return v > 2; }), 2);
    EXPECT_EQ(AE::IndexOf(list, [](int v) { return v > 9; }), -1);
    EXPECT_EQ(AE::ReverseNew(list), (std::vector<int>{4, 3, 2, 1}));

    std::vector<std::pair<int, int>> visited;
    // With the last argument true the walk runs backwards, but each index is still the item's
    // place in the list: the first visit is item 4 at index 3.
    AE::ForEach(
        list, [&](int& item, int index) { visited.emplace_back(item, index); }, true);
    EXPECT_EQ(visited.front(), std::make_pair(4, 3));
    EXPECT_EQ(visited.back(), std::make_pair(1, 0));

    std::vector<int> target{9, 9, 9};
    // The old contents are replaced, not extended, and the address check shows that the result is
    // the caller's own list.
    EXPECT_EQ(&AE::ToList(std::vector<int>{7}, target), &target);
    EXPECT_EQ(target, std::vector<int>{7});

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(AE::IsNullOrEmpty(missing));
    EXPECT_TRUE(AE::IsNullOrEmpty(std::string()));
    EXPECT_TRUE(AE::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(AE::IsNullOrEmpty(list));
}

TEST(ArrayUtils, ConcatNamesTheMissingArray) {
    const std::vector<int> x{1}, y{2, 3};
    EXPECT_EQ(AU::Concat(x, y), (std::vector<int>{1, 2, 3}));
    try {
        // With both arrays missing, x is the one reported. The element type is spelled out because
        // nullptr gives the compiler nothing to deduce it from.
        AU::Concat<int>(nullptr, nullptr);
        FAIL();
    } catch (const OrvelCore::Tools::ArgumentNullError& error) {
        EXPECT_EQ(error.parameterName(), "x");
    }
    try {
        AU::Concat<int>(&x, nullptr);
        FAIL();
    } catch (const OrvelCore::Tools::ArgumentNullError& error) {
        EXPECT_EQ(error.parameterName(), "y");
    }
}

TEST(ArrayUtils, ResizeAppendsDefaultsTrimsTheEndOrClears) {
    std::vector<int> list{5, 6};
    EXPECT_EQ(AU::Resize(list, 4), (std::vector<int>{5, 6, 0, 0}));
    EXPECT_EQ(AU::Resize(list, 1), std::vector<int>{5});
    EXPECT_EQ(&AU::Resize(list, 1), &list);
    // A negative size is treated as zero and clears the list instead of throwing.
    EXPECT_TRUE(AU::Resize(list, -3).empty());
    std::vector<int> two{1, 2};
    EXPECT_TRUE(AU::Resize(two, 0).empty());
}

TEST(DictionaryExtensions, ListsValuesAndPairs) {
    std::map<std::string, std::vector<int>> lists;
    // Asking for a missing key stores an empty list under it, so this lookup changes the map, as
    // the count below confirms.
    EXPECT_TRUE(DE::GetList(lists, "a").empty());
    EXPECT_EQ(lists.count("a"), 1u);
    DE::AddToList(lists, "b", 1);
    DE::AddToList(lists, "b", 2);
    EXPECT_EQ(lists["b"], (std::vector<int>{1, 2}));

    std::unordered_map<int, std::string> names{{1, "x"}, {2, "y"}, {3, "x"}};
    DE::Set(names, 2, std::string("z"));
    DE::Set(names, 4, std::string("w"));
    EXPECT_EQ(names[2], "z");
    // Before this call the map holds 1:x, 2:z, 3:x and 4:w; both x entries go, leaving keys 2 and
    // 4.
    DE::RemoveAllByValue(names, std::string("x"));
    EXPECT_EQ(names.size(), 2u);
    EXPECT_FALSE(names.contains(1));

    EXPECT_TRUE(DE::IsNull(std::pair<int, std::string>{}));
    // A default key alone does not make a pair null: key 0 with the value "a" still counts as
    // real.
    EXPECT_FALSE(DE::IsNull(std::pair<int, std::string>{0, "a"}));
}

struct Cloned {
    std::vector<int> items{1, 2, 3}; // made by the constructor: a copy must replace, not append
    std::string name;
};
Engine::Json ToJson(const Cloned& value) {
    Engine::Json items = Engine::Json::MakeArray();
    for (const int item : value.items) {
        items.PushBack(item);
    }
    return Engine::Json{{"items", items}, {"name", value.name}};
}
void FromJson(const Engine::Json& json, Cloned& value) {
    // The items are gathered in a new vector that then replaces the old one. Pushing straight into
    // value.items would keep the constructor's 1, 2, 3 in front, and a clone of {7} would read {1,
    // 2, 3, 7}.
    std::vector<int> items;
    for (const Engine::Json& item : json["items"]) {
        items.push_back(item.get<int>());
    }
    value.items = std::move(items);
    value.name = json["name"].get<std::string>();
}

TEST(CloneUtils, DeepCopyReplacesConstructorMadeMembers) {
    auto source = std::make_shared<Cloned>();
    source->items = {7};
    source->name = "raft";
    const std::shared_ptr<Cloned> copy = OrvelCore::Tools::CloneUtils::CloneJson(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->items, std::vector<int>{7});
    EXPECT_EQ(copy->name, "raft");
    // A null source gives a null clone, not a default-built object.
    EXPECT_EQ(OrvelCore::Tools::CloneUtils::CloneJson(std::shared_ptr<Cloned>()), nullptr);
}

TEST(ArrayExtensions, AddingAListToItselfDoublesIt) {
    std::vector<std::string> list{"raft", "oar", "sail"};
    // Source and target are the same vector. Appending while iterating over it could read storage
    // freed by its own growth, or chase an end that keeps moving.
    AE::Add(list, list);
    EXPECT_EQ(list, (std::vector<std::string>{"raft", "oar", "sail", "raft", "oar", "sail"}));
}

// An action that changes the list it is walking must not make the walk read freed or missing items.
TEST(ArrayExtensions, IndexedForEachSurvivesAnActionThatShrinksOrGrowsTheList) {
    for (const bool reverse : {false, true}) {
        std::vector<std::string> list{"raft", "oar", "sail"};
        std::vector<int> seen;
        AE::ForEach(
            list,
            [&](std::string&, int index) {
                seen.push_back(index);
                // Drops two items, or all when fewer than two are left, because the unsigned size
                // would wrap below zero. Forwards, the first visit cuts 3 items to 1 and indexes 1
                // and 2 are gone; backwards, index 2 is visited, 1 is skipped and 0 is still
                // there.
                list.resize(list.size() >= 2 ? list.size() - 2 : 0);
            },
            reverse);
        // Items gone by the time their index comes up are skipped.
        EXPECT_EQ(seen, (reverse ? std::vector<int>{2, 0} : std::vector<int>{0}));
    }
    std::vector<std::string> growing{"raft"};
    int calls = 0;
    AE::ForEach(growing, [&](std::string& item, int) {
        ++calls;
        if (growing.size() < 64) {
            growing.push_back(item);
        }
    });
    // Call n leaves n + 1 items until the size reaches 64 on call 63; call 64 visits the last one
    // and adds nothing. The size must therefore be read again at each step.
    EXPECT_EQ(calls, 64);
}

} // namespace
