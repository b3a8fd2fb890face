#pragma once

#include <string>
#include <typeinfo>

namespace OrvelSignals {

// The full name of a class as written in the code: namespaces, enclosing classes, class name and
// template arguments ("OrvelCore::Game::Misc::OVSgnl::LevelSignals::Win").
std::string FullTypeName(const std::type_info& type);

} // namespace OrvelSignals
