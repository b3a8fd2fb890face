#pragma once

#include <string>
#include <typeinfo>

namespace OrvelSignals {

// The full name of a class as written in the code: namespaces, enclosing classes, class name and
// template arguments ("OrvelCore::Game::Misc::OVSgnl::LevelSignals::Win").
std::string FullTypeName(const std::type_info& type);

// The full name, told apart for classes that only one file sees (in an anonymous namespace, or local
// to a function of internal linkage): two files may each declare such a class of one name, so its
// name is followed by "@" and the address of its type record, which is the class's own
// ("(anonymous namespace)::Win@0x55c0bd6ceda0"). Every other class gets its full name alone.
std::string UniqueTypeName(const std::type_info& type);

} // namespace OrvelSignals
