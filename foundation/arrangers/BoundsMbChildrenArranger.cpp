/*
 * Lays out boxes gathered from BoundsMB components as a grid, as stacks or in a straight line.
 * PrepareInternal fills _children and _bounds side by side, and a layout then walks _bounds and
 * appends one position for each box, so index i means the same child in all three lists. The grid
 * and stack layouts keep running counters and rely on the gathering order. They take a shared
 * footprint from the first box or from authored sizes, while heights come from each box.
 */
#include "foundation/arrangers/BoundsMbChildrenArranger.h"

#include "foundation/bounds/BoundsMB.h"
#include "foundation/tools/ArrangeUtils.h"
#include "platform/engine/core/SceneObject.h"

#include <algorithm>

namespace OrvelCore::Game::Misc {

void BoundsMbChildrenArranger::Describe(Engine::ClassInfo<BoundsMbChildrenArranger, ChildrenArranger>& c) {
    c.Field("_start", &BoundsMbChildrenArranger::_start).Field("_gap", &BoundsMbChildrenArranger::_gap);
}

void BoundsMbChildrenArranger::PrepareInternal() {
    // The base Prepare clears _children and _positions but not _bounds. Clearing it before the
    // null check keeps old boxes from producing positions when there is no container.
    _bounds.clear();
    _found.clear();
    Engine::Transform* parent = container();
    if (parent == nullptr) {
        return;
    }
    parent->sceneObject()->GetComponentsInChildren<BoundsMB>(includeInactive(), _found);
    for (BoundsMB* box : _found) {
        _children.push_back(box->transform());
        _bounds.push_back(box->ToBounds());
    }
    // The raw component pointers serve only this pass; dropping them leaves none behind that could
    // outlive their objects, and the vector keeps its capacity for the next run.
    _found.clear();
}

void GridBoundsMbChildrenArranger::Describe(
    Engine::ClassInfo<GridBoundsMbChildrenArranger, BoundsMbChildrenArranger>& c) {
    c.Name("GridBoundsMbChildrenArranger")
        .Field("_autoSize", &GridBoundsMbChildrenArranger::_autoSize)
        .Field("_sizeX", &GridBoundsMbChildrenArranger::_sizeX)
        .Field("_sizeY", &GridBoundsMbChildrenArranger::_sizeY)
        .Field("_sizeZ", &GridBoundsMbChildrenArranger::_sizeZ)
        .Field("_rows", &GridBoundsMbChildrenArranger::_rows)
        .Field("_cols", &GridBoundsMbChildrenArranger::_cols)
        .Field("_alignEdgeX", &GridBoundsMbChildrenArranger::_alignEdgeX)
        .Field("_alignEdgeZ", &GridBoundsMbChildrenArranger::_alignEdgeZ)
        .Field("_axisZ", &GridBoundsMbChildrenArranger::_axisZ);
}

// Fills a row along X, then the next row along Z, then a new layer. With _cols 2 and _rows 2 the
// fifth box starts the second layer. A _cols or _rows of 1 or less behaves as 1, because each
// counter is tested after its increment.
void GridBoundsMbChildrenArranger::GetChildrenPositionsInternal() {
    const Engine::Bounds footprint = first();
    const float sx = _autoSize ? footprint.size().x : _sizeX;
    const float sz = _autoSize ? footprint.size().z : _sizeZ;
    float runningX = _start.x;
    float runningY = _start.y;
    int column = 0;
    int row = 0;
    for (const Engine::Bounds& box : _bounds) {
        const float x = runningX + (_alignEdgeX ? sx / 2.0f : 0.0f);
        // _axisZ multiplies the whole sum, start included: with _axisZ -1, _start.z 1, sz 2,
        // _gap.z 0.5 and no edge alignment, row 1 lies at -3.5.
        const float z = _axisZ * (_start.z + sz * static_cast<float>(row) + _gap.z * static_cast<float>(row) +
                                  (_alignEdgeZ ? sz / 2.0f : 0.0f));
        _positions.emplace_back(x, Bottom(box, runningY), z);
        ++column;
        if (column < _cols) {
            // Columns advance by the width of the box just placed, whereas rows advance by the
            // shared sz.
            runningX += box.size().x + _gap.x;
            continue;
        }
        runningX = _start.x;
        column = 0;
        ++row;
        if (row >= _rows) {
            row = 0;
            // The box that completes a layer sets the height of the next one, so boxes of mixed
            // heights in a layer do not raise it by their tallest.
            runningY += box.size().y + _gap.y;
        }
    }
}

void RowsUpBoundsMbChildrenArranger::Describe(
    Engine::ClassInfo<RowsUpBoundsMbChildrenArranger, BoundsMbChildrenArranger>& c) {
    c.Name("RowsUpBoundsMbChildrenArranger")
        .Field("_manualSizeXZ", &RowsUpBoundsMbChildrenArranger::_manualSizeXZ)
        .Field("_sizeX", &RowsUpBoundsMbChildrenArranger::_sizeX)
        .Field("_sizeZ", &RowsUpBoundsMbChildrenArranger::_sizeZ)
        .Field("_rows", &RowsUpBoundsMbChildrenArranger::_rows)
        .Field("_top", &RowsUpBoundsMbChildrenArranger::_top)
        .Field("_alignCenterX", &RowsUpBoundsMbChildrenArranger::_alignCenterX)
        .Field("_alignEdgeZ", &RowsUpBoundsMbChildrenArranger::_alignEdgeZ)
        .Field("_axisZ", &RowsUpBoundsMbChildrenArranger::_axisZ);
}

void RowsUpBoundsMbChildrenArranger::GetChildrenPositionsInternal() {
    const Engine::Bounds footprint = first();
    const float sx = _manualSizeXZ ? _sizeX : footprint.size().x;
    const float sz = _manualSizeXZ ? _sizeZ : footprint.size().z;
    int stack = 0;
    int row = 0;
    int height = 0;
    int completed = 0;
    float runningY = _start.y;
    for (const Engine::Bounds& box : _bounds) {
        const float a = static_cast<float>(stack);
        const float r = static_cast<float>(row);
        const float x = _start.x + sx * a + _gap.x * a;
        const float z = _axisZ * (_start.z + sz * r + _gap.z * r + (_alignEdgeZ ? sz / 2.0f : 0.0f));
        _positions.emplace_back(x, Bottom(box, runningY), z);
        ++height;
        // Each box in a stack raises the next by its own height plus the gap; the box that reaches
        // _top ends the stack and the height returns to the start.
        if (height < _top) {
            runningY += box.size().y + _gap.y;
            continue;
        }
        runningY = _start.y;
        height = 0;
        // Only stacks of the first row count, since further rows stand behind them and do not
        // widen the layout.
        if (row == 0) {
            ++completed;
        }
        if (stack + 1 >= _rows) {
            stack = 0;
            ++row;
        } else {
            ++stack;
        }
    }
    if (_alignCenterX && !_positions.empty()) {
        // Once a row is full, stack is back at 0, so completed keeps the width: with _rows 3, _top
        // 2 and 7 boxes, completed is 3, stack is 0 and m is 3.
        const float m = static_cast<float>(std::max(completed, stack + 1));
        // Moves the middle of the m stacks onto _start.x: with sx 1, no gap and m 3 the shift is
        // 0.5 - 1.5 = -1, so stacks at 0, 1 and 2 go to -1, 0 and 1.
        const float shift = sx / 2.0f - (sx * m + _gap.x * (m - 1.0f)) / 2.0f;
        for (Engine::Vector3& position : _positions) {
            position.x += shift;
        }
    }
}

void StraightBoundsMbChildrenArranger::Describe(
    Engine::ClassInfo<StraightBoundsMbChildrenArranger, BoundsMbChildrenArranger>& c) {
    c.Name("StraightBoundsMbChildrenArranger")
        .Field("_alignCenter", &StraightBoundsMbChildrenArranger::_alignCenter)
        .Field("_axis", &StraightBoundsMbChildrenArranger::_axis);
}

void StraightBoundsMbChildrenArranger::GetChildrenPositionsInternal() {
    Tools::ArrangeUtils::StraightArrangeBoundsNonAlloc(_bounds, _positions, _axis, _gap, _start,
                                                       _alignCenter);
}

} // namespace OrvelCore::Game::Misc
