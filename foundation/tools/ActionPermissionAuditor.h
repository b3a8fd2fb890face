#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace OrvelCore::Game::Misc {

// A vote counter: any number of requesters (blockers) can hold an action back; the action is allowed
// while none does. A removal that may come before its addition can ask to cancel that addition.
class ActionPermissionAuditor {
public:
    // A requester: texts and numbers count by value, anything else by the object's identity (its
    // address). Every NaN is one and the same number here, so that the set stays ordered.
    class Blocker {
    public:
        Blocker(std::string_view text)
            : _key(std::string(text)) {}
        Blocker(const std::string& text)
            : _key(text) {}
        Blocker(const char* text)
            : _key(std::string(text)) {}
        template <std::integral T>
        Blocker(T number)
            : _key(static_cast<std::int64_t>(number)) {}
        template <std::floating_point T>
        Blocker(T number)
            : _key(static_cast<double>(number)) {}
        template <typename T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>) Blocker(T* object)
            : _key(IdentityOf(object)) {}

        std::weak_ordering operator<=>(const Blocker& other) const;
        bool operator==(const Blocker& other) const { return (*this <=> other) == 0; }

    private:
        // The address of the whole object, whichever of its base types the pointer has.
        template <typename T>
        static const void* IdentityOf(T* object) {
            if constexpr (std::is_polymorphic_v<T>) {
                return object != nullptr ? dynamic_cast<const void*>(object) : nullptr;
            } else {
                return static_cast<const void*>(object);
            }
        }

        std::variant<std::string, std::int64_t, double, const void*> _key;
    };

    bool hasBlockers() const { return !_blockers.empty(); }
    int count() const { return static_cast<int>(_blockers.size()); }

    // Registers the blocker (once however often it is added) unless an early removal recorded for it
    // cancels this addition. single changes nothing.
    void Add(const Blocker& blocker, bool single = false);
    // Withdraws the blocker. With skipOnAdd and the blocker absent, its next Add is cancelled instead.
    void Remove(const Blocker& blocker, bool skipOnAdd = false);

private:
    std::set<Blocker> _blockers;
    std::vector<Blocker> _skipOnAdd;
};

} // namespace OrvelCore::Game::Misc
