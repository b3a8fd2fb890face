/*
 * Gives blockers a total order, so that a set can hold them, and settles additions against
 * removals that came early. Remove may leave a note for an absent blocker, and a later Add uses up
 * that note instead of registering.
 */
#include "foundation/tools/ActionPermissionAuditor.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace OrvelCore::Game::Misc {

std::weak_ordering ActionPermissionAuditor::Blocker::operator<=>(const Blocker& other) const {
    // Kinds are ordered before values, so the integer 1 and the floating 1.0 are different
    // blockers. The std::get below needs equal kinds.
    if (_key.index() != other._key.index()) {
        return _key.index() <=> other._key.index();
    }
    return std::visit(
        [&other](const auto& mine) -> std::weak_ordering {
            using Key = std::decay_t<decltype(mine)>;
            const Key& theirs = std::get<Key>(other._key);
            if constexpr (std::is_same_v<Key, double>) {
                // NaN compares unordered with everything; placed after every other number instead.
                const bool mineIsNaN = std::isnan(mine);
                const bool theirsIsNaN = std::isnan(theirs);
                if (mineIsNaN || theirsIsNaN) {
                    // False sorts before true, so NaN comes last and two NaNs are equivalent.
                    return mineIsNaN <=> theirsIsNaN;
                }
                return mine < theirs   ? std::weak_ordering::less
                       : theirs < mine ? std::weak_ordering::greater
                                       : std::weak_ordering::equivalent;
            } else {
                return std::compare_three_way{}(mine, theirs);
            }
        },
        _key);
}

void ActionPermissionAuditor::Add(const Blocker& blocker, bool single) {
    static_cast<void>(single);
    auto skipped = std::find(_skipOnAdd.begin(), _skipOnAdd.end(), blocker);
    if (skipped != _skipOnAdd.end()) {
        // One note cancels one addition: after two early removals, two additions are lost.
        _skipOnAdd.erase(skipped);
        return;
    }
    _blockers.insert(blocker);
}

void ActionPermissionAuditor::Remove(const Blocker& blocker, bool skipOnAdd) {
    if (!skipOnAdd || _blockers.contains(blocker)) {
        _blockers.erase(blocker);
        return;
    }
    _skipOnAdd.push_back(blocker);
}

} // namespace OrvelCore::Game::Misc
