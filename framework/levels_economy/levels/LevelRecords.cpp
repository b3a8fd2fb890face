/*
 * Describes the level's authored components to the engine: each one gives its class name and a
 * single field under a string key. The keys are literals apart from the C++ members, so renaming a
 * member leaves its key unchanged. Only LevelTheme's key has no leading underscore.
 */
#include "framework/levels_economy/levels/LevelRecords.h"

namespace OrvelCore::Game::Levels {

void LevelId::Describe(Engine::ClassInfo<LevelId, Engine::Component>& c) {
    c.Name("LevelId");
    c.Field("_guid", &LevelId::_guid);
}

void LevelSeasonInfo::Describe(Engine::ClassInfo<LevelSeasonInfo, Engine::Component>& c) {
    c.Name("LevelSeasonInfo");
    c.Field("_season", &LevelSeasonInfo::_season);
}

void LevelBossInfo::Describe(Engine::ClassInfo<LevelBossInfo, Engine::Component>& c) {
    c.Name("LevelBossInfo");
    c.Field("_hasBoss", &LevelBossInfo::_hasBoss);
}

void LevelVisualBounds::Describe(Engine::ClassInfo<LevelVisualBounds, Engine::Component>& c) {
    c.Name("LevelVisualBounds");
    c.Field("_size", &LevelVisualBounds::_size);
}

void LevelTheme::Describe(Engine::ClassInfo<LevelTheme, Engine::Component>& c) {
    c.Name("LevelTheme");
    c.Field("theme", &LevelTheme::theme);
}

} // namespace OrvelCore::Game::Levels
