/*
 * Reads a range from one number or a pair, and writes a single number when both ends are equal, so
 * [2, 2] comes back as 2.
 */
#include "platform/engine/render/ParticleRange.h"

namespace Engine {

bool FieldCodec<ParticleRange>::Read(const Json& json, ParticleRange& value, ReadContext& context) {
    if (FieldCodecDetail::FitsFloat(json)) {
        value = ParticleRange(json.get<float>());
        return true;
    }
    float n[2];
    if (!FieldCodecDetail::ReadNumbers(json, n, context, "a number or [min, max]")) {
        return false;
    }
    // The ends keep the order given: [4, 1] has min 4.
    value = ParticleRange(n[0], n[1]);
    return true;
}

Json FieldCodec<ParticleRange>::Write(const ParticleRange& value, WriteContext&) {
    if (value.min == value.max) {
        return value.min;
    }
    return Json::MakeArray({value.min, value.max});
}

} // namespace Engine
