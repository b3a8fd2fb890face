/*
 * Gives the slice scene's compiled-in path and starts the swimming animation on its loaded roots.
 */
#include "app/SliceScene.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"

namespace App {

std::filesystem::path SliceScenePath() {
    return RAFT_SLICE_SCENE;
}

void PoseSlice(const std::vector<Engine::SceneObject*>& roots) {
    for (Engine::SceneObject* root : roots) {
        // Matches by exact name among the roots only, so renaming the object in the scene file
        // leaves it unposed without an error.
        if (root->name() != "Swimming castaway") {
            continue;
        }
        if (auto* animator = root->GetComponent<Engine::Animator>(); animator != nullptr) {
            animator->SetBool("Swim", true);
            animator->SetFloat("Speed", 1.0f);
        }
    }
}

} // namespace App
