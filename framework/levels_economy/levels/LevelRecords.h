#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/OVTheme.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector.h"

#include <string>

// Authored facts about a level, placed on its template.
namespace OrvelCore::Game::Levels {

// An identity string of the level.
class LevelId : public Engine::Component {
public:
    std::string _guid;
    const std::string& guid() const { return _guid; }
    static void Describe(Engine::ClassInfo<LevelId, Engine::Component>& c);
};

// The season the level belongs to.
class LevelSeasonInfo : public Engine::Component {
public:
    std::string _season;
    const std::string& season() const { return _season; }
    static void Describe(Engine::ClassInfo<LevelSeasonInfo, Engine::Component>& c);
};

// Whether the level has a boss.
class LevelBossInfo : public Engine::Component {
public:
    bool _hasBoss = false;
    bool hasBoss() const { return _hasBoss; }
    static void Describe(Engine::ClassInfo<LevelBossInfo, Engine::Component>& c);
};

// The level's visual extent.
class LevelVisualBounds : public Engine::Component {
public:
    Engine::Vector3 _size{0.0f};
    const Engine::Vector3& size() const { return _size; }
    static void Describe(Engine::ClassInfo<LevelVisualBounds, Engine::Component>& c);
};

// The theme of the level, read by the level theme controller.
class LevelTheme : public Engine::Component {
public:
    Configs::AssetRef<Configs::DataConfigs::OVTheme> theme;
    static void Describe(Engine::ClassInfo<LevelTheme, Engine::Component>& c);
};

// On the level object: the scene installer leaves the difficulty tuner out for this level.
class LevelGCTDisable : public Engine::Component {
public:
    static void Describe(Engine::ClassInfo<LevelGCTDisable, Engine::Component>& c) {
        c.Name("LevelGCTDisable");
    }
};

} // namespace OrvelCore::Game::Levels
