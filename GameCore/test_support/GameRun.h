#pragma once

#include "GameCore/startup/GameStartUp.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Runner.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

// The game as the program runs it, headless on fixed frames of 1/60 s: a fresh world over the shipped
// data with its saves in a temporary folder and the random numbers seeded, opened at the load scene.
// Road tests of the game drive it by frames, conditions and fingers through the input layer.
namespace GameTesting {

class GameRun {
public:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr unsigned randomSeed = 7;

    // Starts the game over the saves folder given (a new temporary one when empty, removed at the end)
    // on a screen of the size given.
    explicit GameRun(std::filesystem::path saves = {}, int width = 540, int height = 960)
        : _width(width)
        , _height(height) {
        if (saves.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "ov-game-run-XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr) {
                _ownedSaves = pattern;
                saves = pattern;
            }
        }
        _saves = saves;
        Start();
    }
    ~GameRun() {
        End();
        if (!_ownedSaves.empty()) {
            std::error_code error;
            std::filesystem::remove_all(_ownedSaves, error);
        }
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool started() const { return _started; }
    Engine::World& world() { return *_world; }
    const std::filesystem::path& saves() const { return _saves; }

    void Frame() { _world->Step(frame); }
    // Frames until the condition holds (checked after each), at most maxFrames; whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    // Fingers in window pixels from the top-left of the 540 x 960 screen, one frame each.
    void Finger(const Input::InputEvent& event) {
        _world->Service<Input::InputSystem>().Enqueue(event);
        Frame();
    }
    void Tap(Engine::Vector2 at) {
        Finger(Input::FingerDown{1, at});
        Finger(Input::FingerUp{1, at});
    }

    // The level of the game scene, once the level system started it.
    OrvelCore::Game::Levels::Level* level() const {
        using OrvelCore::Game::Levels::LevelManager;
        if (!LevelManager::initialized()) {
            return nullptr;
        }
        OrvelCore::Game::Levels::Level* current = LevelManager::instance().level();
        return current != nullptr && current->started() ? current : nullptr;
    }
    bool levelStarted() const { return level() != nullptr; }
    Engine::Scene* scene(const std::string& name) const { return Engine::SceneManager::GetSceneByName(name); }

    OrvelSDK::Modules::IdleArcade::Characters::MainCharacterView* castaway() const {
        Engine::Scene* game = scene("GameScene");
        if (game == nullptr) {
            return nullptr;
        }
        const auto found =
            game->FindObjectsOfType<OrvelSDK::Modules::IdleArcade::Characters::MainCharacterView>();
        return found.empty() ? nullptr : found.front();
    }

    // Stores a save value before the game scene reads it (right after the start, or between runs).
    template <typename T>
    void Seed(const std::string& key, T value) {
        OrvelCore::Game::SaveProperties::Api::TheSaveProperty<T>(key, T{}).SetValue(std::move(value));
    }

    // The program's end and a new start over the same saves folder: the world ends, every static of
    // the run is reset.
    void RestartProcess() {
        End();
        Start();
    }

private:
    void Start() {
        Engine::Application::Reset();
        Engine::Application::SetDataPaths(_saves, _saves / "cache");
        Di::Container::ResetRoot();
        OrvelCore::Game::Levels::LevelManager::ResetInstance();
        Engine::Screen::SetSize(_width, _height);
        _world = std::make_unique<Engine::World>();
        Engine::Random::InitState(randomSeed);
        _started = GameCore::StartUp() && Engine::SceneManager::LoadScene(GameCore::loadSceneName).valid();
    }
    void End() {
        if (_world == nullptr) {
            return;
        }
        Tween::Runner::shared().KillAll();
        _world->Shutdown();
        _world.reset();
        OrvelCore::Game::Levels::LevelManager::ResetInstance();
        GameCore::ShutDown();
        Engine::Assets::SetContentRoot({});
        Engine::Resources::SetRoot({});
        Engine::Application::Reset();
    }

    std::filesystem::path _saves;
    std::filesystem::path _ownedSaves;
    int _width;
    int _height;
    std::unique_ptr<Engine::World> _world;
    bool _started = false;
};

} // namespace GameTesting
