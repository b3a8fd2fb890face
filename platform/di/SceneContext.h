#pragma once

#include "platform/di/Context.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>
#include <vector>

namespace Di {

// The context of one scene, below the project context (created when the first scene context asks for
// its container). It covers the scene's root objects and ends with the scene.
class SceneContext : public Context {
public:
    // Runs when its object wakes, unless switched off before (the game scene's context is run by hand
    // once the level's installers are appended).
    bool autoRun = true;

    Container& container() override;

    // The authored fields: the context's ("installerComponents", "installerAssets"), then "autoRun".
    static void Describe(Engine::ClassInfo<SceneContext, Context>& c);

protected:
    void Awake() override;
    std::vector<Engine::SceneObject*> rootObjects() const override;

private:
    std::unique_ptr<Container> _container;
};

} // namespace Di
