/*
 * Supplies the name table through which the field codec matches Tween::Ease values with authored
 * text. The specialisation has to be visible before anything instantiates the codec's use of it
 * for this enum, so code that describes an Ease field needs this header included first.
 */
#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/tween/Ease.h"

#include <string_view>
#include <utility>

// Authored files name eases ("OutQuad") as well as number them.
template <>
struct Engine::EnumNames<Tween::Ease> {
    // Each name is spelled like its enumerator and is part of the file format: changing one breaks
    // files that use it. After Unset and Linear come ten curve families, each in the order In,
    // Out, InOut. A new enumerator needs its own row to be authored by name.
    static constexpr std::pair<Tween::Ease, std::string_view> values[] = {
        {Tween::Ease::Unset, "Unset"},
        {Tween::Ease::Linear, "Linear"},
        {Tween::Ease::InSine, "InSine"},
        {Tween::Ease::OutSine, "OutSine"},
        {Tween::Ease::InOutSine, "InOutSine"},
        {Tween::Ease::InQuad, "InQuad"},
        {Tween::Ease::OutQuad, "OutQuad"},
        {Tween::Ease::InOutQuad, "InOutQuad"},
        {Tween::Ease::InCubic, "InCubic"},
        {Tween::Ease::OutCubic, "OutCubic"},
        {Tween::Ease::InOutCubic, "InOutCubic"},
        {Tween::Ease::InQuart, "InQuart"},
        {Tween::Ease::OutQuart, "OutQuart"},
        {Tween::Ease::InOutQuart, "InOutQuart"},
        {Tween::Ease::InQuint, "InQuint"},
        {Tween::Ease::OutQuint, "OutQuint"},
        {Tween::Ease::InOutQuint, "InOutQuint"},
        {Tween::Ease::InExpo, "InExpo"},
        {Tween::Ease::OutExpo, "OutExpo"},
        {Tween::Ease::InOutExpo, "InOutExpo"},
        {Tween::Ease::InCirc, "InCirc"},
        {Tween::Ease::OutCirc, "OutCirc"},
        {Tween::Ease::InOutCirc, "InOutCirc"},
        {Tween::Ease::InBack, "InBack"},
        {Tween::Ease::OutBack, "OutBack"},
        {Tween::Ease::InOutBack, "InOutBack"},
        {Tween::Ease::InElastic, "InElastic"},
        {Tween::Ease::OutElastic, "OutElastic"},
        {Tween::Ease::InOutElastic, "InOutElastic"},
        {Tween::Ease::InBounce, "InBounce"},
        {Tween::Ease::OutBounce, "OutBounce"},
        {Tween::Ease::InOutBounce, "InOutBounce"},
    };
};
