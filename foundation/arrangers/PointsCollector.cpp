/*
 * Supplies lists of points, authored or generated. GetPoints validates only while the list is
 * empty, so a generated grid keeps its random offsets between calls. GridPoints builds its list
 * first and then calls the base step, which applies the optional reversal.
 */
#include "foundation/arrangers/PointsCollector.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"

#include <algorithm>

namespace OrvelCore::Game::Misc {

void PointsCollector::Describe(Engine::ClassInfo<PointsCollector, TinyBehaviour>& c) {
    c.Name("PointsCollector")
        .Field("_reverse", &PointsCollector::_reverse)
        .Field("_jiggleRadius", &PointsCollector::_jiggleRadius)
        .Field("_center", &PointsCollector::_center)
        .Field("_points", &PointsCollector::_points);
}

const std::vector<Engine::Vector3>& PointsCollector::GetPoints() {
    if (_points.empty()) {
        Validate();
    }
    return _points;
}

void PointsCollector::ValidateInternal(bool animate) {
    static_cast<void>(animate);
    if (_reverse) {
        std::reverse(_points.begin(), _points.end());
    }
}

void GridPoints::Describe(Engine::ClassInfo<GridPoints, PointsCollector>& c) {
    c.Name("GridPoints").Field("_size", &GridPoints::_size).Field("_rowsCols", &GridPoints::_rowsCols);
}

void GridPoints::ValidateInternal(bool animate) {
    // Starting from an empty list makes the reversal at the end act on a fresh order, not on one
    // already reversed.
    _points.clear();
    const Engine::Vector3 origin = transform()->position();
    const int rows = _rowsCols.x;
    const int columns = _rowsCols.y;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const float jx = Engine::Random::Range(-_jiggleRadius.x, _jiggleRadius.x);
            const float jz = Engine::Random::Range(-_jiggleRadius.y, _jiggleRadius.y);
            // Points sit at cell centres around the origin: with _size.x 4 and 2 rows the X
            // offsets are 2 * 0.5 - 2 = -1 and 2 * 1.5 - 2 = 1. Rows divide X and columns divide
            // Z, and the y of _size, _center and _jiggleRadius applies to Z. Zero rows or columns
            // skip the loops, so nothing is divided by zero.
            _points.emplace_back(
                origin.x + _center.x + jx +
                    _size.x / static_cast<float>(rows) * (static_cast<float>(i) + 0.5f) - _size.x / 2.0f,
                origin.y,
                origin.z + _center.y + jz +
                    _size.y / static_cast<float>(columns) * (static_cast<float>(j) + 0.5f) - _size.y / 2.0f);
        }
    }
    PointsCollector::ValidateInternal(animate);
}

void ArcPoints::Arc::Describe(Engine::ClassInfo<Arc>& c) {
    c.Field("center", &Arc::center).Field("radius", &Arc::radius).Field("normal", &Arc::normal);
}

void ArcPoints::Describe(Engine::ClassInfo<ArcPoints, PointsCollector>& c) {
    c.Name("ArcPoints").Field("_arcs", &ArcPoints::_arcs);
}

} // namespace OrvelCore::Game::Misc
