#pragma once

#include <utility>
#include <vector>

namespace OrvelCore::Tools::DictionaryExtensions {

// The key's list; an empty one is added under the key first when it is absent.
template <typename Dictionary, typename Key>
typename Dictionary::mapped_type& GetList(Dictionary& dictionary, const Key& key) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        found = dictionary.emplace(key, typename Dictionary::mapped_type{}).first;
    }
    return found->second;
}

// Appends value to the key's list.
template <typename Dictionary, typename Key, typename Value>
void AddToList(Dictionary& dictionary, const Key& key, Value&& value) {
    GetList(dictionary, key).push_back(std::forward<Value>(value));
}

// Replaces the key's value when present, else adds the pair.
template <typename Dictionary, typename Key, typename Value>
void Set(Dictionary& dictionary, const Key& key, Value&& value) {
    dictionary.insert_or_assign(key, std::forward<Value>(value));
}

// Removes every key whose value equals value.
template <typename Dictionary>
void RemoveAllByValue(Dictionary& dictionary, const typename Dictionary::mapped_type& value) {
    std::vector<typename Dictionary::key_type> keys;
    for (const auto& [key, current] : dictionary) {
        if (current == value) {
            keys.push_back(key);
        }
    }
    for (const auto& key : keys) {
        dictionary.erase(key);
    }
}

// True when the pair's key and value both equal their defaults.
template <typename Key, typename Value>
bool IsNull(const std::pair<Key, Value>& pair) {
    return pair.first == std::remove_const_t<Key>{} && pair.second == Value{};
}

} // namespace OrvelCore::Tools::DictionaryExtensions
