#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

// What the class of a component is, as far as lookups by type ask: for each type asked for, whether
// the class is one, learnt by one dynamic_cast the first time the pair meets. A lookup by type then
// passes over the components of other classes without a failed dynamic_cast (the costly kind, which
// walks the whole class graph), and reaches a component's own class through a static_cast.
class ComponentType {
public:
    // The record of a class, made when its first component is added to an object.
    static const ComponentType& Of(const std::type_info& type);

    enum class Answer : std::uint8_t { Unknown, Yes, No };
    template <typename T>
    Answer Is() const {
        const std::size_t query = QueryOf<std::remove_cv_t<T>>();
        return query < _answers.size() ? _answers[query] : Answer::Unknown;
    }
    template <typename T>
    void Learn(bool yes) const {
        Set(QueryOf<std::remove_cv_t<T>>(), yes ? Answer::Yes : Answer::No);
    }

private:
    // A small number per type asked for, the same for every class.
    static std::size_t NextQuery();
    template <typename T>
    static std::size_t QueryOf() {
        static const std::size_t query = NextQuery();
        return query;
    }
    void Set(std::size_t query, Answer answer) const;

    // Learnt while lookups run, from const ones too.
    mutable std::vector<Answer> _answers;
};

} // namespace Engine
