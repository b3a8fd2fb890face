#pragma once

#include "platform/di/Context.h"
#include "platform/di/ContextEvent.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvelCore::Game::Contexts {

// The context made before the project context, living for the whole process: it installs into the
// static root container, so what it binds is visible to the project context and every scene and
// object context. It is made at application load (when the start-up settings ask for it) or on
// first request, from the template at "PreProjectContext" (or "PreProjectCompositionRoot") when the
// resources hold one, and initialised once: just before the project context installs, at once, or
// when the first scene runner asks.
class PreProjectContext : public Di::Context {
public:
    enum class InitializeRoutine { Manual = 0, OnProjectPreInstall = 1, OnInstantiate = 2 };
    // The container platform's type-analysis coverage setting; kept as authored, with no effect here.
    enum class ReflectionBakingCoverageMode {
        FallBackToDirectReflection = 0,
        NoCheckAssumeFullCoverage = 1,
        FallBackToDirectReflectionWithWarning = 2
    };

    static constexpr const char* ResourcePath = "PreProjectContext";
    static constexpr const char* ResourcePathOld = "PreProjectCompositionRoot";

    // Raised by Initialize, in this order around its steps.
    static Di::ContextEvent PreInstall;
    static Di::ContextEvent PostInstall;
    static Di::ContextEvent PreResolve;
    static Di::ContextEvent PostResolve;
    // Cleared by Initialize; nothing else reads it.
    static bool ValidateOnNextRun;

    ReflectionBakingCoverageMode _editorReflectionBakingCoverageMode =
        ReflectionBakingCoverageMode::FallBackToDirectReflection;
    ReflectionBakingCoverageMode _buildsReflectionBakingCoverageMode =
        ReflectionBakingCoverageMode::FallBackToDirectReflection;
    InitializeRoutine initializeRoutine = InitializeRoutine::Manual;

    ~PreProjectContext() override;

    // The single instance, made on first use. A second PreProjectContext among the loaded objects,
    // or a template without one on its root, is a set-up fault.
    static PreProjectContext& instance();
    static bool HasInstance();

    // Run by the engine once at application load, before the first scene: makes the instance when
    // GameCoreStartupSettings.initializeOnLoadPreProjectContext is set.
    static void InitializeOnLoad();

    // Installs and resolves the context once; later calls do nothing. An installer that throws lets
    // the error reach the caller, and the context is not installed again.
    void Initialize();

    bool initialized() const { return _initialized; }
    // True while its installers run.
    bool installing() const { return _installing; }

    Di::Container& container() override;

    // The authored fields: the context's, then "_editorReflectionBakingCoverageMode",
    // "_buildsReflectionBakingCoverageMode", "initializeRoutine".
    static void Describe(Engine::ClassInfo<PreProjectContext, Di::Context>& c);

protected:
    std::vector<Engine::SceneObject*> rootObjects() const override;
    void OnBeforeInstall() override;
    void OnInstalled() override;
    bool ownsContainer() const override { return false; }
    void OnDestroy() override;

private:
    static PreProjectContext& Create();

    bool _initialized = false;
    bool _installing = false;
    std::uint64_t _projectPreInstallHandler = 0;
};

} // namespace OrvelCore::Game::Contexts

template <>
struct Engine::EnumNames<OrvelCore::Game::Contexts::PreProjectContext::InitializeRoutine> {
    using Routine = OrvelCore::Game::Contexts::PreProjectContext::InitializeRoutine;
    static constexpr std::pair<Routine, std::string_view> values[] = {
        {Routine::Manual, "Manual"},
        {Routine::OnProjectPreInstall, "OnProjectPreInstall"},
        {Routine::OnInstantiate, "OnInstantiate"},
    };
};

template <>
struct Engine::EnumNames<OrvelCore::Game::Contexts::PreProjectContext::ReflectionBakingCoverageMode> {
    using Mode = OrvelCore::Game::Contexts::PreProjectContext::ReflectionBakingCoverageMode;
    static constexpr std::pair<Mode, std::string_view> values[] = {
        {Mode::FallBackToDirectReflection, "FallBackToDirectReflection"},
        {Mode::NoCheckAssumeFullCoverage, "NoCheckAssumeFullCoverage"},
        {Mode::FallBackToDirectReflectionWithWarning, "FallBackToDirectReflectionWithWarning"},
    };
};
