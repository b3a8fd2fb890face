#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace OrvelCore::Tools {

// The T components of this object and its descendants as a list, found once (on first use or by
// Cache) and never refreshed by itself. With "_useCustomList" the list is the authored custom list
// itself. Every list operation acts on the cached list; an index outside it throws std::out_of_range.
template <typename T>
class CachedChildrenList : public Engine::Behaviour {
public:
    using Item = Engine::Ref<T>;

    std::vector<Item>& list() {
        if (_list == nullptr) {
            Cache();
        }
        return *_list;
    }

    // Builds the list anew: the custom list, or every T below this object in depth-first order with
    // the object first (inactive ones too when "_includeInactive").
    void Cache() {
        if (_useCustomList) {
            _list = &_customList;
            return;
        }
        _listCached.clear();
        for (T* component : sceneObject()->template GetComponentsInChildren<T>(_includeInactive)) {
            _listCached.emplace_back(component);
        }
        _list = &_listCached;
    }

    bool UseCustomList() const { return _useCustomList; }

    int Count() { return static_cast<int>(list().size()); }
    bool IsReadOnly() const { return false; }
    void Add(T* item) { list().emplace_back(item); }
    void Clear() { list().clear(); }
    bool Contains(const T* item) { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<Item>& array, int arrayIndex) {
        std::vector<Item>& items = list();
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + items.size() > array.size()) {
            throw std::out_of_range("CopyTo: the array is too short");
        }
        std::copy(items.begin(), items.end(), array.begin() + arrayIndex);
    }
    bool Remove(const T* item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }
    int IndexOf(const T* item) {
        std::vector<Item>& items = list();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].get() == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void Insert(int index, T* item) {
        std::vector<Item>& items = list();
        if (index < 0 || static_cast<std::size_t>(index) > items.size()) {
            throw std::out_of_range("Insert: index outside the list");
        }
        items.insert(items.begin() + index, Item(item));
    }
    void RemoveAt(int index) { list().erase(list().begin() + Checked(index)); }
    // The action may change the list: the walk goes on over its current items.
    void ForEach(const std::function<void(T*)>& action) {
        for (std::size_t i = 0; i < list().size(); ++i) {
            action(list()[i].get());
        }
    }

    T* operator[](int index) { return list()[static_cast<std::size_t>(Checked(index))].get(); }
    void Set(int index, T* item) { list()[static_cast<std::size_t>(Checked(index))] = Item(item); }

    auto begin() { return list().begin(); }
    auto end() { return list().end(); }

    static void Describe(Engine::ClassInfo<CachedChildrenList<T>, Engine::Behaviour>& c) {
        c.Field("_includeInactive", &CachedChildrenList::_includeInactive)
            .Field("_useCustomList", &CachedChildrenList::_useCustomList)
            .Field("_customList", &CachedChildrenList::_customList);
    }

private:
    int Checked(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list().size()) {
            throw std::out_of_range("CachedChildrenList: index outside the list");
        }
        return index;
    }

    bool _includeInactive = true;
    bool _useCustomList = false;
    std::vector<Item> _customList;
    std::vector<Item> _listCached;
    std::vector<Item>* _list = nullptr;
};

} // namespace OrvelCore::Tools
