/*
 * Wraps a vector in a data config with list operations that subclasses can override. Indices are
 * int, so each operation taking one checks it before touching the vector. The vector itself is
 * public, and code that changes it directly bypasses both the checks and any overrides.
 */
#pragma once

#include "framework/kernel/config/DataConfig.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace OrvelCore::Game::Configs::DataConfigs::Groups {

// A data config that is a list of T and behaves as one: every list operation is forwarded to `items`.
// Data assets are held through AssetRef<T>, anything else by value. An index out of range throws
// std::out_of_range.
template <typename T>
class GroupDataConfig : public DataConfig {
public:
    using Item = std::conditional_t<std::is_base_of_v<Engine::Asset, T>, Engine::AssetRef<T>, T>;
    using const_iterator = typename std::vector<Item>::const_iterator;

    std::vector<Item> items;

    virtual const Item& operator[](int index) const { return items[Checked(index)]; }
    virtual void Set(int index, Item item) { items[Checked(index)] = std::move(item); }
    // Gives the position of the first equal item, or -1 when there is none.
    virtual int IndexOf(const Item& item) const {
        const auto found = std::find(items.begin(), items.end(), item);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    virtual void Insert(int index, Item item) {
        // An index equal to the size is allowed and appends: with 3 items, 3 inserts at the end
        // and 4 throws.
        if (index < 0 || static_cast<std::size_t>(index) > items.size()) {
            throw std::out_of_range("Index must be within the bounds of the list.");
        }
        items.insert(items.begin() + index, std::move(item));
    }
    virtual void RemoveAt(int index) {
        // Checked has to run first, because erasing at or past end() is undefined behaviour.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
    }
    virtual int Count() const { return static_cast<int>(items.size()); }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(Item item) { items.push_back(std::move(item)); }
    virtual void Clear() { items.clear(); }
    virtual bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
    // Copies the items into array from arrayIndex on; throws when they do not fit.
    virtual void CopyTo(std::span<Item> array, int arrayIndex) const {
        // The second test keeps the unsigned subtraction in the third from wrapping. With 5 slots
        // and arrayIndex 3, 2 remain, so 3 items throw before anything is copied.
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < items.size()) {
            throw std::out_of_range("The items do not fit into the array from that index.");
        }
        std::copy(items.begin(), items.end(), array.begin() + arrayIndex);
    }
    virtual bool Remove(const Item& item) {
        // Removes only the first match; further duplicates stay in the list.
        const auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end()) {
            return false;
        }
        items.erase(found);
        return true;
    }
    virtual const_iterator begin() const { return items.begin(); }
    virtual const_iterator end() const { return items.end(); }

    // The action must not add or remove items, since that can invalidate the loop's iterators.
    void ForEach(const std::function<void(const Item&)>& action) const {
        for (const Item& item : items) {
            action(item);
        }
    }

    // Sets no class name, so a concrete group has to give its own.
    static void Describe(Engine::ClassInfo<GroupDataConfig, DataConfig>& c) {
        c.Field("items", &GroupDataConfig::items);
    }

private:
    // Returns the index as unsigned, or throws; on an empty list no index passes.
    std::size_t Checked(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of "
                                    "the collection.");
        }
        return static_cast<std::size_t>(index);
    }
};

} // namespace OrvelCore::Game::Configs::DataConfigs::Groups
