#pragma once

#include "platform/engine/assets/FieldContext.h"

#include <vector>

namespace Engine {

class Object;
class SceneObject;

// Describes live object trees in the format ObjectTreeReader reads: every object and every registered
// component gets an id, and references between them are written as {"ref": id}. References out of the
// tree go to externals when given (copies), else assets are written by path and anything else as
// null (files). Components of unregistered classes are left out with an error.
class ObjectTreeWriter {
public:
    explicit ObjectTreeWriter(std::vector<Object*>* externals = nullptr);

    Json Write(const SceneObject& root);

private:
    void AssignIds(const SceneObject& object);
    Json Describe(const SceneObject& object, WriteContext& context);

    std::vector<Object*>* _externals;
    std::vector<std::pair<const Object*, long long>> _ids;
};

} // namespace Engine
