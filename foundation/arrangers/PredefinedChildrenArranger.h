#pragma once

#include "foundation/arrangers/ChildrenArranger.h"

namespace OrvelCore::Game::Misc {

// Puts the children on authored points (their local positions and angles). The children are those
// of the container, or of the arranger's own object without the point transforms. Children beyond
// the points get none, the points again from the first, or all the last point, as the overreach
// mode says.
class PredefinedChildrenArranger : public ChildrenArranger {
public:
    static void Describe(Engine::ClassInfo<PredefinedChildrenArranger, ChildrenArranger>& c);

    void SetPoints(std::vector<Engine::Transform*> points);
    std::size_t pointsCount() const { return _points.size(); }

protected:
    int _overreachAmount() const override { return static_cast<int>(_points.size()); }
    void PrepareInternal() override;
    void GetChildrenPositionsInternal() override;
    void GetChildrenPositionsAndAnglesInternal() override;

private:
    // Fills the positions (and the angles when asked) by the overreach mode.
    void Place(bool withAngles);
    bool IsPoint(const Engine::Transform* candidate) const;

    std::vector<Engine::Ref<Engine::Transform>> _points;
};

} // namespace OrvelCore::Game::Misc
