#pragma once

#include "platform/engine/core/TypeId.h"

// The container names types as the engine does.
namespace Di {

using TypeId = Engine::TypeId;
using Engine::TypeIdOf;
using Engine::TypeName;
using Engine::TypeNameFromSignature;

} // namespace Di
