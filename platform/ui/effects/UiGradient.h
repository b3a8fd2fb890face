#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/ui/effects/Gradient.h"
#include "platform/ui/graphics/Graphic.h"

namespace UI {

// Colours the graphic on its object along its rect, left to right or bottom to top: every vertex
// colour is multiplied by the gradient at the vertex's place. The triangles are cut at the
// gradient's inner keys, so a gradient of several keys shows every key, not only its ends.
class UiGradient final : public Engine::Component, public IMeshModifier {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    const Gradient& gradient() const { return _gradient; }
    void SetGradient(Gradient value);
    Direction direction() const { return _direction; }
    void SetDirection(Direction value);

    void ModifyMesh(MeshBuilder& mesh, const Rect& rect) override;

    static void Describe(Engine::ClassInfo<UiGradient, Engine::Component>& c);

protected:
    void OnEnable() override { MarkGraphic(); }
    void OnDisable() override { MarkGraphic(); }

private:
    void MarkGraphic();

    Gradient _gradient;
    Direction _direction = Direction::Horizontal;
};

} // namespace UI
