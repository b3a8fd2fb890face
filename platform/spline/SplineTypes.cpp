// The authored fields of the spline components, with the names of their enumerations.
#include "platform/spline/SplineTypes.h"

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineRider.h"

#include <string_view>
#include <utility>

// Pairs each curve type with its authored name. C++ wants a specialization declared before the
// first use that would instantiate it, so keep it above the Describe methods.
template <>
struct Engine::EnumNames<Spline::CurveType> {
    static constexpr std::pair<Spline::CurveType, std::string_view> values[] = {
        {Spline::CurveType::Linear, "Linear"},
        {Spline::CurveType::CatmullRom, "CatmullRom"},
    };
};

template <>
struct Engine::EnumNames<Spline::Wrap> {
    static constexpr std::pair<Spline::Wrap, std::string_view> values[] = {
        {Spline::Wrap::Clamp, "Clamp"},
        {Spline::Wrap::Loop, "Loop"},
    };
};

namespace Spline {

// The percent is bound as authored, without a range check; NextTrigger clamps it to [0, 1] when
// comparing.
void SplineTrigger::Describe(Engine::ClassInfo<SplineTrigger>& c) {
    c.Field("name", &SplineTrigger::name)
        .Field("percent", &SplineTrigger::percent)
        .Field("enabled", &SplineTrigger::enabled);
}

// The list order has meaning: a trigger's index is what OnTrigger takes, and it breaks ties at
// equal percents.
void SplineTriggerGroup::Describe(Engine::ClassInfo<SplineTriggerGroup>& c) {
    c.Field("name", &SplineTriggerGroup::name).Field("triggers", &SplineTriggerGroup::triggers);
}

// Binds the members and not the setters, so a write through these pointers does not set
// _curveDirty. The flag starts true, so values filled in before the first read still reach the
// curve.
void SplinePath::Describe(Engine::ClassInfo<SplinePath, Engine::Component>& c) {
    c.Name("SplinePath");
    c.Field("points", &SplinePath::_points)
        .Field("closed", &SplinePath::_closed)
        .Field("type", &SplinePath::_type)
        .Field("triggerGroups", &SplinePath::triggerGroups);
}

// "percent" goes straight to _percent, without Jump's wrapping or placing; the object is put on
// the path at its first move.
void SplineRider::Describe(Engine::ClassInfo<SplineRider, Engine::Behaviour>& c) {
    c.Name("SplineRider");
    c.Field("path", &SplineRider::path)
        .Field("follow", &SplineRider::follow)
        .Field("followSpeed", &SplineRider::followSpeed)
        .Field("wrap", &SplineRider::wrap)
        .Field("applyRotation", &SplineRider::applyRotation)
        .Field("percent", &SplineRider::_percent);
}

void RegisterSplineTypes() {
    Engine::Register<SplinePath, SplineRider>();
}

} // namespace Spline
