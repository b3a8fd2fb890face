#include "framework/levels_economy/levels/LevelRecords.h"

namespace OrvelCore::Game::Levels {

void LevelId::DescribeFields(Engine::FieldTable<LevelId>& table) {
    table.Field("_guid", &LevelId::_guid);
}

void LevelSeasonInfo::DescribeFields(Engine::FieldTable<LevelSeasonInfo>& table) {
    table.Field("_season", &LevelSeasonInfo::_season);
}

void LevelBossInfo::DescribeFields(Engine::FieldTable<LevelBossInfo>& table) {
    table.Field("_hasBoss", &LevelBossInfo::_hasBoss);
}

void LevelVisualBounds::DescribeFields(Engine::FieldTable<LevelVisualBounds>& table) {
    table.Field("_size", &LevelVisualBounds::_size);
}

void LevelTheme::DescribeFields(Engine::FieldTable<LevelTheme>& table) {
    table.Field("theme", &LevelTheme::theme);
}

} // namespace OrvelCore::Game::Levels
