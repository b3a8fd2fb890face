#include "foundation/tools/ActionPermissionAuditor.h"

#include <algorithm>

namespace OrvelCore::Game::Misc {

void ActionPermissionAuditor::Add(const Blocker& blocker, bool single) {
    static_cast<void>(single);
    auto skipped = std::find(_skipOnAdd.begin(), _skipOnAdd.end(), blocker);
    if (skipped != _skipOnAdd.end()) {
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
