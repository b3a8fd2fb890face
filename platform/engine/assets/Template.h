#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/FieldContext.h"

namespace Engine {

// A template (prefab): the authored description of one object tree with its components and fields,
// loaded from a file of the form {"object": {...}} (see ObjectTreeReader for the object format).
// Instantiate makes live copies of it.
class Template : public Asset {
public:
    explicit Template(Json root, std::string file);

    // The root object's description.
    const Json& root() const { return _root; }
    // Whether the root object starts active in new copies (as authored until changed): a loaded
    // template set inactive makes copies that start inactive.
    bool rootActive() const;
    void SetRootActive(bool active);
    // The file it came from, for error messages.
    const std::string& file() const { return _file; }

protected:
    // For templates made from other kinds of file, once their parts exist.
    void ReplaceRoot(Json root) { _root = std::move(root); }

private:
    Json _root;
    std::string _file;
};

} // namespace Engine
