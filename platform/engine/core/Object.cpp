/*
 * Numbers objects from 1 upwards and flags their shared life record dead on destruction.
 */
#include "platform/engine/core/Object.h"

namespace Engine {

namespace {
int nextInstanceId = 1;
}

Object::Object()
    : _life(std::make_shared<ObjectLife>())
    , _lifeView(_life)
    , _instanceId(nextInstanceId++) {}

Object::~Object() {
    _life->alive = false;
}

} // namespace Engine
