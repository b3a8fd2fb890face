#pragma once

#include "platform/di/Context.h"
#include "platform/di/ContextEvent.h"
#include "platform/engine/assets/ClassInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace Di {

// The context of the whole run, below the static root container; one per engine world (kept by the
// world, ended with it). It is created on first request in the current world (by the first scene
// context that starts), kept across scene loads, given its installers by the set-up
// function, and run at once: a copy of the template at resources path "ProjectContext" when there is
// one (its root must carry the ProjectContext; the copy's creation hooks run once it is set up), else
// a new scene object "ProjectContext".
class ProjectContext : public Context {
public:
    static void Describe(Engine::ClassInfo<ProjectContext, Context>& c) { c.Name("ProjectContext"); }
    static constexpr const char* resourcePath = "ProjectContext";

    static ProjectContext& instance();
    static bool hasInstance();

    // Called on the new project context before it runs; adds its installers.
    static void SetSetUp(std::function<void(ProjectContext&)> setUp);

    // Raised just before and just after the project context's installers run.
    static ContextEvent& preInstall();
    static ContextEvent& postInstall();

    Container& container() override;

protected:
    std::vector<Engine::SceneObject*> rootObjects() const override;
    void OnBeforeInstall() override { preInstall().Raise(); }
    void OnInstalled() override { postInstall().Raise(); }

private:
    std::unique_ptr<Container> _container;
};

} // namespace Di
