#pragma once

#include "platform/di/Context.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>
#include <vector>

namespace Di {

// The context of one scene object and its descendants (a room, a character, a platform, a visitor),
// below the nearest context above the object, else its scene's context, else the project context.
// The enclosing contexts leave its subtree to it. Made in code, set it up inside an
// Engine::World::ActivationBatch so that its installers are added before it wakes and runs.
//
// One that wakes below a context that has not run yet waits for it: that context runs it once it has
// started (in hierarchy order), as if it had woken then.
class ObjectContext : public Context {
public:
    bool autoRun = true;

    // Whether it woke to run below a context that has not run yet.
    bool waitingForParent() const { return _waitingForParent; }
    // Runs it when it waits for its parent; called by that parent once started.
    void RunAfterParent();

    Container& container() override;

    // The authored fields: the context's ("installerComponents", "installerAssets"), then "autoRun".
    static void Describe(Engine::ClassInfo<ObjectContext, Context>& c);

protected:
    void Awake() override;
    std::vector<Engine::SceneObject*> rootObjects() const override;

private:
    Context* FindParentContext() const;

    std::unique_ptr<Container> _container;
    bool _waitingForParent = false;
};

} // namespace Di
