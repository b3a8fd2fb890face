#pragma once

#include "foundation/arrangers/TinyBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Ease.h"

#include <utility>
#include <vector>

namespace OrvelCore::Game::Misc {

// Computes where the children of a container go (a local position each, optionally local angles)
// and puts them there, at once or as tweens. Owners change the children, then ask for a layout;
// the lists of the last preparation stay readable until the next one.
class ChildrenArranger : public TinyBehaviourArrange {
public:
    // What children beyond the available positions get.
    enum class OverreachArrange { None = 0, FromStart = 1, ToTheEnd = 2 };

    using PositionsAndAngles =
        std::pair<const std::vector<Engine::Vector3>&, const std::vector<Engine::Vector3>&>;

    static void Describe(Engine::ClassInfo<ChildrenArranger, TinyBehaviourArrange>& c);

    // A loop count the layout sets while computing (0 when never set).
    int overreachLoop = 0;

    // The container when enabled, else the arranger's own transform.
    Engine::Transform* container() const;
    // The most children that get a place of their own; -1 for no limit.
    int overreachAmount() const { return _overreachAmount(); }
    // The number of children the last preparation gathered (0 before any).
    int count() const { return static_cast<int>(_children.size()); }
    bool Contains(const Engine::Transform* child) const;
    const std::vector<Engine::Transform*>& children() const { return _children; }

    OverreachArrange overreachArrange() const { return _overreachArrange; }
    void SetOverreachArrange(OverreachArrange value) { _overreachArrange = value; }
    bool IsOverreachEnabled() const { return _overreachArrange != OverreachArrange::None; }
    bool IsEnableContainer() const { return _enableContainer; }
    void SetContainer(Engine::Transform* value) {
        _container = value;
        _enableContainer = value != nullptr;
    }
    bool includeInactive() const { return _includeInactive; }
    void SetIncludeInactive(bool value) { _includeInactive = value; }
    bool applyAngles() const { return _applyAngles; }
    void SetApplyAngles(bool value) { _applyAngles = value; }

    // Clears the lists and gathers the children afresh.
    void Prepare();
    // Prepares, then computes the positions: the arranger's own list, overwritten by the next call.
    const std::vector<Engine::Vector3>& GetChildrenPositions();
    // The same with the angles; arrangers that compute none throw.
    PositionsAndAngles GetChildrenPositionsAndAngles();

    // Moves each child to its place over durationPerChildren with the ease (turning it too when the
    // arranger applies angles), after killing the child's running tweens (keyed by its transform or
    // moving it); children without a place
    // are reset at once.
    void ValidateWithAnimation(float durationPerChildren, Tween::Ease ease = Tween::Ease::OutQuad);

protected:
    // Places the children at once, whatever the flag.
    void ValidateInternal(bool animate) override;

    virtual int _overreachAmount() const { return -1; }
    // Fills the children list (cleared before).
    virtual void PrepareInternal() = 0;
    // Fills the positions list (cleared before) from the children gathered.
    virtual void GetChildrenPositionsInternal() = 0;
    // Fills both lists (cleared before); the base computes no angles and throws.
    virtual void GetChildrenPositionsAndAnglesInternal();

    // Computes the positions (and the angles when applied) for the children.
    void Compute();
    // Local position zero, local angles zero, local scale one.
    static void ResetChild(Engine::Transform& child);

    std::vector<Engine::Transform*> _children;
    std::vector<Engine::Vector3> _positions;
    std::vector<Engine::Vector3> _angles;

private:
    OverreachArrange _overreachArrange = OverreachArrange::None;
    bool _includeInactive = false;
    bool _enableContainer = false;
    Engine::Ref<Engine::Transform> _container;
    bool _applyAngles = false;
};

} // namespace OrvelCore::Game::Misc

namespace Engine {

template <>
struct EnumNames<OrvelCore::Game::Misc::ChildrenArranger::OverreachArrange> {
    using Value = OrvelCore::Game::Misc::ChildrenArranger::OverreachArrange;
    static constexpr std::pair<Value, std::string_view> values[] = {
        {Value::None, "None"}, {Value::FromStart, "FromStart"}, {Value::ToTheEnd, "ToTheEnd"}};
};

} // namespace Engine
