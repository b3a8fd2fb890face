/*
 * Keeps one record of lookup answers per component class and numbers the types asked for, so that
 * an answer is found by index.
 */
#include "platform/engine/core/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

const ComponentType& ComponentType::Of(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> classes;
    // A new class gets a null entry, filled below. Components hold plain pointers to records, so
    // each is allocated separately and stays put when the map rehashes.
    std::unique_ptr<ComponentType>& record = classes[std::type_index(type)];
    if (record == nullptr) {
        record = std::make_unique<ComponentType>();
    }
    return *record;
}

std::size_t ComponentType::NextQuery() {
    static std::size_t next = 0;
    return next++;
}

void ComponentType::Set(std::size_t query, Answer answer) const {
    if (query >= _answers.size()) {
        // Fills the gap with Unknown: query 5 on 2 answers grows the list to 6.
        _answers.resize(query + 1, Answer::Unknown);
    }
    _answers[query] = answer;
}

} // namespace Engine
