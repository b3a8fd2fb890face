// The authored fields of the spline components, with the names of their enumerations.
#include "platform/spline/SplineTypes.h"

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineRider.h"

#include <string_view>
#include <utility>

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

void SplineTrigger::DescribeFields(Engine::FieldTable<SplineTrigger>& table) {
    table.Field("name", &SplineTrigger::name)
        .Field("percent", &SplineTrigger::percent)
        .Field("enabled", &SplineTrigger::enabled);
}

void SplineTriggerGroup::DescribeFields(Engine::FieldTable<SplineTriggerGroup>& table) {
    table.Field("name", &SplineTriggerGroup::name).Field("triggers", &SplineTriggerGroup::triggers);
}

void SplinePath::DescribeFields(Engine::FieldTable<SplinePath>& table) {
    table.Field("points", &SplinePath::_points)
        .Field("closed", &SplinePath::_closed)
        .Field("type", &SplinePath::_type)
        .Field("triggerGroups", &SplinePath::triggerGroups);
}

void SplineRider::DescribeFields(Engine::FieldTable<SplineRider>& table) {
    table.Field("path", &SplineRider::path)
        .Field("follow", &SplineRider::follow)
        .Field("followSpeed", &SplineRider::followSpeed)
        .Field("wrap", &SplineRider::wrap)
        .Field("applyRotation", &SplineRider::applyRotation)
        .Field("percent", &SplineRider::_percent);
}

void RegisterSplineTypes() {
    Engine::ComponentRegistry::Register<SplinePath>("SplinePath");
    Engine::ComponentRegistry::Register<SplineRider>("SplineRider");
}

} // namespace Spline
