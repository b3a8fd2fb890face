#pragma once

#include "foundation/arrangers/ChildrenArranger.h"
#include "platform/engine/math/Bounds.h"

namespace OrvelCore::Game::Misc {

class BoundsMB;

// Arranges every BoundsMB on the container or below it (depth-first; inactive ones too when so set)
// by their authored boxes, from a start point with a gap between them. Subclasses give the layout.
class BoundsMbChildrenArranger : public ChildrenArranger {
public:
    static void Describe(Engine::ClassInfo<BoundsMbChildrenArranger, ChildrenArranger>& c);

    const Engine::Vector3& start() const { return _start; }
    void SetStart(const Engine::Vector3& value) { _start = value; }
    const Engine::Vector3& gap() const { return _gap; }
    void SetGap(const Engine::Vector3& value) { _gap = value; }
    // The boxes of the last preparation, one per child in the same order.
    const std::vector<Engine::Bounds>& bounds() const { return _bounds; }

protected:
    void PrepareInternal() override;
    // The first box, or an empty one without children.
    Engine::Bounds first() const { return _bounds.empty() ? Engine::Bounds() : _bounds.front(); }
    // The height that puts the bottom of the box on the given layer height.
    static float Bottom(const Engine::Bounds& box, float layerHeight) {
        return layerHeight + (box.size().y / 2.0f - box.center().y);
    }

    Engine::Vector3 _start{0.0f};
    Engine::Vector3 _gap{0.0f};
    std::vector<Engine::Bounds> _bounds;

private:
    std::vector<BoundsMB*> _found;
};

// Rows of columns, layer over layer: columns along X, rows along Z, a new layer once every row is
// full. The footprint is the first box's, or authored.
class GridBoundsMbChildrenArranger : public BoundsMbChildrenArranger {
public:
    static void Describe(Engine::ClassInfo<GridBoundsMbChildrenArranger, BoundsMbChildrenArranger>& c);

    void SetGrid(int rows, int cols) {
        _rows = rows;
        _cols = cols;
    }
    void SetSize(const Engine::Vector3& size) {
        _autoSize = false;
        _sizeX = size.x;
        _sizeY = size.y;
        _sizeZ = size.z;
    }
    void SetAlignEdges(bool x, bool z) {
        _alignEdgeX = x;
        _alignEdgeZ = z;
    }
    void SetAxisZ(float value) { _axisZ = value; }

protected:
    void GetChildrenPositionsInternal() override;

private:
    bool _autoSize = true;
    float _sizeX = 0.0f;
    float _sizeY = 0.0f;
    float _sizeZ = 0.0f;
    int _rows = 1;
    int _cols = 1;
    bool _alignEdgeX = false;
    bool _alignEdgeZ = false;
    float _axisZ = 1.0f;
};

// Stacks of at most `top` boxes standing in rows: stacks along X (`rows` of them), then a further
// row along Z; optionally centred on X.
class RowsUpBoundsMbChildrenArranger : public BoundsMbChildrenArranger {
public:
    static void Describe(Engine::ClassInfo<RowsUpBoundsMbChildrenArranger, BoundsMbChildrenArranger>& c);

    void SetStacks(int rows, int top) {
        _rows = rows;
        _top = top;
    }
    void SetManualSize(float sizeX, float sizeZ) {
        _manualSizeXZ = true;
        _sizeX = sizeX;
        _sizeZ = sizeZ;
    }
    void SetAlignCenterX(bool value) { _alignCenterX = value; }
    void SetAlignEdgeZ(bool value) { _alignEdgeZ = value; }
    void SetAxisZ(float value) { _axisZ = value; }

protected:
    void GetChildrenPositionsInternal() override;

private:
    bool _manualSizeXZ = false;
    float _sizeX = 0.0f;
    float _sizeZ = 0.0f;
    int _rows = 1;
    int _top = 5;
    bool _alignCenterX = false;
    bool _alignEdgeZ = false;
    float _axisZ = 1.0f;
};

// One box after another along an axis (per component), each beginning where the last one ended
// when aligned on that component, else with its origin there.
class StraightBoundsMbChildrenArranger : public BoundsMbChildrenArranger {
public:
    static void Describe(Engine::ClassInfo<StraightBoundsMbChildrenArranger, BoundsMbChildrenArranger>& c);

    void SetAxis(const Engine::Vector3& value) { _axis = value; }
    void SetAlignCenter(const Engine::Vector3& value) { _alignCenter = value; }

protected:
    void GetChildrenPositionsInternal() override;

private:
    Engine::Vector3 _alignCenter{1.0f};
    Engine::Vector3 _axis{0.0f};
};

} // namespace OrvelCore::Game::Misc
