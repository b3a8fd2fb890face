#pragma once

#include "platform/engine/random/Random.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Operations on lists, arrays and sequences used all over the framework. A "default value" is the
// item type's value-initialised value (none for handles and pointers). Random choices draw from the
// engine's shared generator.
namespace OrvelCore::Tools::ArrayExtensions {

// Appends every item of source to self, in order (self given as its own source doubles).
template <typename T, std::ranges::input_range Source>
void Add(std::vector<T>& self, const Source& source) {
    if constexpr (std::is_same_v<Source, std::vector<T>>) {
        if (&source == &self) {
            const std::size_t count = self.size();
            self.reserve(count * 2);
            for (std::size_t index = 0; index < count; ++index) {
                self.push_back(self[index]);
            }
            return;
        }
    }
    for (const auto& item : source) {
        self.push_back(item);
    }
}

// Calls action(item) for each item in order.
template <std::ranges::input_range Sequence, typename Action>
requires std::invocable<Action&, std::ranges::range_reference_t<Sequence>>
void ForEach(Sequence&& self, Action action) {
    for (auto&& item : self) {
        action(item);
    }
}

// Calls action(item, index) for each index, from the first or, when reverse, from the last. The
// action may change the list: the walk goes on over its current items, skipping indices gone.
template <typename T, typename Action>
requires std::invocable<Action&, T&, int>
void ForEach(std::vector<T>& self, Action action, bool reverse = false) {
    if (reverse) {
        for (int index = static_cast<int>(self.size()) - 1; index >= 0; --index) {
            if (static_cast<std::size_t>(index) < self.size()) {
                action(self[static_cast<std::size_t>(index)], index);
            }
        }
    } else {
        for (int index = 0; static_cast<std::size_t>(index) < self.size(); ++index) {
            action(self[static_cast<std::size_t>(index)], index);
        }
    }
}

// The first index whose item satisfies predicate, else -1.
template <typename T, typename Predicate>
int IndexOf(const std::vector<T>& self, Predicate predicate) {
    for (std::size_t index = 0; index < self.size(); ++index) {
        if (predicate(self[index])) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// True when the sequence is missing or has no item.
template <std::ranges::range Sequence>
bool IsNullOrEmpty(const Sequence* sequence) {
    return sequence == nullptr || std::ranges::empty(*sequence);
}
template <std::ranges::range Sequence>
bool IsNullOrEmpty(const Sequence& sequence) {
    return std::ranges::empty(sequence);
}
inline bool IsNullOrEmpty(const char* text) {
    return text == nullptr || *text == '\0';
}

namespace Detail {

template <typename Sequence>
using Item = std::remove_cvref_t<std::ranges::range_value_t<Sequence>>;

// The item whose selector value beats every earlier one (strictly, so the first wins ties), among
// the items that pass isValid.
template <typename Sequence, typename Selector, typename IsValid, typename Better>
Item<Sequence> BestItem(const Sequence& sequence, Selector selector, const IsValid& isValid, Better better) {
    Item<Sequence> best{};
    bool found = false;
    float bestValue = 0.0f;
    for (const auto& item : sequence) {
        if (isValid && !isValid(item)) {
            continue;
        }
        const float value = selector(item);
        if (!found || better(value, bestValue)) {
            best = item;
            bestValue = value;
            found = true;
        }
    }
    return best;
}

} // namespace Detail

// The item with the largest selector value among those that pass isValid (all when it is empty);
// the first wins ties; the default value when none qualifies.
template <std::ranges::input_range Sequence, typename Selector>
Detail::Item<Sequence> MaxItem(const Sequence& sequence, Selector selector,
                               const std::function<bool(const Detail::Item<Sequence>&)>& isValid = {}) {
    return Detail::BestItem(sequence, selector, isValid, std::greater<float>());
}

// The same with the smallest value.
template <std::ranges::input_range Sequence, typename Selector>
Detail::Item<Sequence> MinItem(const Sequence& sequence, Selector selector,
                               const std::function<bool(const Detail::Item<Sequence>&)>& isValid = {}) {
    return Detail::BestItem(sequence, selector, isValid, std::less<float>());
}

// The item at index round(count * 0.5), halves rounding to the even index (counts 1 to 7 give 0, 1,
// 2, 2, 2, 3, 4); the default value for an empty list.
template <typename T>
T Middle(const std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    const std::size_t count = list.size();
    std::size_t index = count / 2;
    if (count % 2 == 1 && index % 2 == 1) {
        ++index;
    }
    return list[index];
}

// The item right after the first item equal to curr; the default value when curr is last or absent.
template <std::ranges::forward_range Sequence>
Detail::Item<Sequence> Next(const Sequence& sequence, const Detail::Item<Sequence>& curr) {
    auto found = std::ranges::find(sequence, curr);
    if (found == std::ranges::end(sequence) || std::next(found) == std::ranges::end(sequence)) {
        return {};
    }
    return *std::next(found);
}

// The item right before the first item equal to curr; the default value when curr is first or absent.
template <std::ranges::forward_range Sequence>
Detail::Item<Sequence> Prev(const Sequence& sequence, const Detail::Item<Sequence>& curr) {
    Detail::Item<Sequence> previous{};
    bool first = true;
    for (const auto& item : sequence) {
        if (item == curr) {
            return first ? Detail::Item<Sequence>{} : previous;
        }
        previous = item;
        first = false;
    }
    return {};
}

// Removes and returns the last item. An empty list is a caller's error and throws.
template <typename T>
T PopLast(std::vector<T>& list) {
    if (list.empty()) {
        throw std::out_of_range("PopLast: the list is empty");
    }
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

// A uniform index in [0, count); 0 for an empty list.
template <std::ranges::sized_range Sequence>
int RandomIndex(const Sequence& list) {
    return Engine::Random::Range(0, static_cast<int>(std::ranges::size(list)));
}

// A uniformly chosen item; the default value when empty.
template <std::ranges::random_access_range Sequence>
Detail::Item<Sequence> Random(const Sequence& list) {
    if (std::ranges::empty(list)) {
        return {};
    }
    return std::ranges::begin(list)[RandomIndex(list)];
}

// A uniformly chosen item among those that pass filter; the default value when none does.
template <std::ranges::random_access_range Sequence, typename Filter>
requires std::predicate < Filter&, const Detail::Item<Sequence>
& > Detail::Item<Sequence> Random(const Sequence& list, Filter filter) {
    std::vector<Detail::Item<Sequence>> passing;
    for (const auto& item : list) {
        if (filter(item)) {
            passing.push_back(item);
        }
    }
    return Random(passing);
}

// Walks from the last index to the first and, for each item that satisfies condition, removes the
// first item of the list equal to it.
template <typename T, typename Condition>
void RemoveBy(std::vector<T>& list, Condition condition) {
    for (std::ptrdiff_t index = static_cast<std::ptrdiff_t>(list.size()) - 1; index >= 0; --index) {
        if (static_cast<std::size_t>(index) >= list.size()) {
            continue;
        }
        if (condition(list[static_cast<std::size_t>(index)])) {
            const T item = list[static_cast<std::size_t>(index)];
            list.erase(std::ranges::find(list, item));
        }
    }
}

// A new list holding the items in reverse order.
template <typename T>
std::vector<T> ReverseNew(const std::vector<T>& list) {
    return std::vector<T>(list.rbegin(), list.rend());
}

// Exchanges the two items; an index outside the list throws.
template <typename T>
void Swap(std::vector<T>& list, int left, int right) {
    const auto count = static_cast<int>(list.size());
    if (left < 0 || left >= count || right < 0 || right >= count) {
        throw std::out_of_range("Swap: index outside the list");
    }
    std::swap(list[static_cast<std::size_t>(left)], list[static_cast<std::size_t>(right)]);
}

// In-place shuffle: n = count; while n > 1: k uniform in [0, n), n = n - 1, swap the items k and n.
template <typename T>
void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = Engine::Random::Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// Clears target, appends all of source and returns target.
template <std::ranges::input_range Source, typename T>
std::vector<T>& ToList(const Source& source, std::vector<T>& target) {
    target.clear();
    Add(target, source);
    return target;
}

} // namespace OrvelCore::Tools::ArrayExtensions
