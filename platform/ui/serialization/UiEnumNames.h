/*
 * Ties the UI's enumerators to their names in authored files, as one compile-time table of value
 * and name pairs for each enumeration. Each table is a specialization of Engine::EnumNames, so a
 * lookup starts from the enumeration's type and equal names in different tables do not clash. The
 * names are part of the file format: renaming one here means files holding the old name no longer
 * match. A new enumerator needs a row of its own to have a name.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/assets/FieldCodec.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/draw/Shape.h"
#include "platform/ui/effects/UiGradient.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"

// The names the UI's enumerations have in authored files (a number is read too).
namespace Engine {

// A specialization has to be seen before code first uses EnumNames for that type, so a source that
// reads or writes these enumerations includes this header first.
template <>
struct EnumNames<UI::RenderMode> {
    // A static constexpr member is implicitly inline, so the header can be included in several
    // sources without duplicate definitions.
    static constexpr std::pair<UI::RenderMode, std::string_view> values[] = {
        {UI::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {UI::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {UI::RenderMode::WorldSpace, "WorldSpace"},
    };
};

// The enumeration is nested in its class and cannot be declared ahead from outside, which is why
// the full class header is included above; the same holds for the other nested ones.
template <>
struct EnumNames<UI::CanvasScaler::ScaleMode> {
    static constexpr std::pair<UI::CanvasScaler::ScaleMode, std::string_view> values[] = {
        {UI::CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {UI::CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
    };
};

template <>
struct EnumNames<UI::Image::Type> {
    static constexpr std::pair<UI::Image::Type, std::string_view> values[] = {
        {UI::Image::Type::Simple, "Simple"},
        {UI::Image::Type::Filled, "Filled"},
    };
};

template <>
struct EnumNames<UI::Image::FillMethod> {
    static constexpr std::pair<UI::Image::FillMethod, std::string_view> values[] = {
        {UI::Image::FillMethod::Horizontal, "Horizontal"}, {UI::Image::FillMethod::Vertical, "Vertical"},
        {UI::Image::FillMethod::Radial90, "Radial90"},     {UI::Image::FillMethod::Radial180, "Radial180"},
        {UI::Image::FillMethod::Radial360, "Radial360"},
    };
};

template <>
struct EnumNames<UI::Shape::Kind> {
    static constexpr std::pair<UI::Shape::Kind, std::string_view> values[] = {
        {UI::Shape::Kind::RoundedRect, "RoundedRect"},
        {UI::Shape::Kind::Circle, "Circle"},
    };
};

// The names put the row before the column, so the upper row's right corner is UpperRight, not
// RightUpper.
template <>
struct EnumNames<UI::TextAnchor> {
    static constexpr std::pair<UI::TextAnchor, std::string_view> values[] = {
        {UI::TextAnchor::UpperLeft, "UpperLeft"},       {UI::TextAnchor::UpperCenter, "UpperCenter"},
        {UI::TextAnchor::UpperRight, "UpperRight"},     {UI::TextAnchor::MiddleLeft, "MiddleLeft"},
        {UI::TextAnchor::MiddleCenter, "MiddleCenter"}, {UI::TextAnchor::MiddleRight, "MiddleRight"},
        {UI::TextAnchor::LowerLeft, "LowerLeft"},       {UI::TextAnchor::LowerCenter, "LowerCenter"},
        {UI::TextAnchor::LowerRight, "LowerRight"},
    };
};

// Separate from UiGradient::Direction despite the shared short name; each has its own table and
// accepts its own names.
template <>
struct EnumNames<UI::Slider::Direction> {
    static constexpr std::pair<UI::Slider::Direction, std::string_view> values[] = {
        {UI::Slider::Direction::LeftToRight, "LeftToRight"},
        {UI::Slider::Direction::RightToLeft, "RightToLeft"},
        {UI::Slider::Direction::BottomToTop, "BottomToTop"},
        {UI::Slider::Direction::TopToBottom, "TopToBottom"},
    };
};

template <>
struct EnumNames<UI::ScrollRect::MovementType> {
    static constexpr std::pair<UI::ScrollRect::MovementType, std::string_view> values[] = {
        {UI::ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {UI::ScrollRect::MovementType::Elastic, "Elastic"},
        {UI::ScrollRect::MovementType::Clamped, "Clamped"},
    };
};

template <>
struct EnumNames<UI::ContentSizeFitter::FitMode> {
    static constexpr std::pair<UI::ContentSizeFitter::FitMode, std::string_view> values[] = {
        {UI::ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {UI::ContentSizeFitter::FitMode::MinSize, "MinSize"},
        {UI::ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"},
    };
};

// Horizontal and Vertical also appear in the table of Image::FillMethod, where they stand for
// values of that other type.
template <>
struct EnumNames<UI::UiGradient::Direction> {
    static constexpr std::pair<UI::UiGradient::Direction, std::string_view> values[] = {
        {UI::UiGradient::Direction::Horizontal, "Horizontal"},
        {UI::UiGradient::Direction::Vertical, "Vertical"},
    };
};

// Also the list of events an EventTrigger entry may have: its reader drops entries whose value is
// not in this table, even when given as a number. An event added without a row here could not be
// loaded.
template <>
struct EnumNames<UI::EventTriggerType> {
    static constexpr std::pair<UI::EventTriggerType, std::string_view> values[] = {
        {UI::EventTriggerType::PointerDown, "PointerDown"},
        {UI::EventTriggerType::PointerUp, "PointerUp"},
        {UI::EventTriggerType::PointerClick, "PointerClick"},
        {UI::EventTriggerType::BeginDrag, "BeginDrag"},
        {UI::EventTriggerType::Drag, "Drag"},
        {UI::EventTriggerType::EndDrag, "EndDrag"},
    };
};

} // namespace Engine
