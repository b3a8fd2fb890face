/*
 * Reads, writes and evaluates curves of numbers and colours with one set of templates. ReadKeys
 * turns either authored form into a key list in time order, and Evaluate relies on that order when
 * it looks for the pair of keys around a time. The codecs at the end only supply the neutral
 * value, 1 or white, that a single authored value starts from.
 */
#include "platform/engine/render/ParticleCurve.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// These two overloads give Evaluate one name for both value types. The float one has to be
// declared above it, as a call with plain floats finds only what is already declared.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Color Lerp(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

template <typename Value>
bool ReadKeys(const Json& json, ParticleCurve<Value>& value, ReadContext& context, const Value& one) {
    // A list of keys, or one value (a colour is a list of numbers).
    const bool keyList = json.isArray() && (json.size() == 0 || json[0].isObject());
    // The first element tells the forms apart: [1, 0, 0, 1] is a single colour, a list starting
    // with an object is keys, and [] is a curve without keys.
    if (!keyList) {
        Value end = one;
        if (!FieldCodec<Value>::Read(json, end, context)) {
            return false;
        }
        // A size of 0.5 becomes the keys (0, 1) and (1, 0.5), so halfway through life it evaluates
        // to 0.75.
        value = ParticleCurve<Value>::Between(one, end);
        return true;
    }
    std::vector<ParticleKey<Value>> keys;
    for (std::size_t i = 0; i < json.size(); ++i) {
        FieldScope scope(context, i);
        const Json& item = json[i];
        if (!item.isObject() || !item.Contains("time") || !item.Contains("value")) {
            return FieldCodecDetail::Mismatch(context, "{\"time\": t, \"value\": v}", item);
        }
        ParticleKey<Value> key;
        key.value = one;
        if (!FieldCodecDetail::FitsFloat(item["time"])) {
            return FieldCodecDetail::Mismatch(context, "a time from 0 to 1", item["time"]);
        }
        key.time = item["time"].get<float>();
        if (!FieldCodec<Value>::Read(item["value"], key.value, context)) {
            return false;
        }
        // Equal times pass, which lets a curve jump from one value to another at that time.
        if (!keys.empty() && key.time < keys.back().time) {
            context.Error("key " + std::to_string(i) + " comes before the key ahead of it");
            return false;
        }
        keys.push_back(key);
    }
    // Assigned only once every key has been read, so a refused list leaves the caller's curve as
    // it was.
    value = ParticleCurve<Value>(std::move(keys));
    return true;
}

// Writes the key list whichever form was read, so a single authored value comes back as two keys.
template <typename Value>
Json WriteKeys(const ParticleCurve<Value>& value, WriteContext& context) {
    Json array = Json::MakeArray();
    for (const ParticleKey<Value>& key : value.keys()) {
        Json item = Json::MakeObject();
        item["time"] = key.time;
        item["value"] = FieldCodec<Value>::Write(key.value, context);
        array.PushBack(std::move(item));
    }
    return array;
}

} // namespace

template <typename Value>
Value ParticleCurve<Value>::Evaluate(float t, const Value& fallback) const {
    if (_keys.empty()) {
        return fallback;
    }
    if (t <= _keys.front().time) {
        return _keys.front().value;
    }
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const ParticleKey<Value>& next = _keys[i];
        // The first key at or after t ends the span. With keys (0, 1) and (0.5, 3), t = 0.25 is
        // half the way and gives 2. Where two keys share a time, that exact time gives the earlier
        // key's value.
        if (t <= next.time) {
            const ParticleKey<Value>& previous = _keys[i - 1];
            const float span = next.time - previous.time;
            return span > 0.0f ? Lerp(previous.value, next.value, (t - previous.time) / span) : next.value;
        }
    }
    return _keys.back().value;
}

// The body of Evaluate is visible only in this source file, so both value types are instantiated
// here for other files to link against.
template class ParticleCurve<float>;
template class ParticleCurve<Color>;

bool FieldCodec<ParticleSizeCurve>::Read(const Json& json, ParticleSizeCurve& value, ReadContext& context) {
    return ReadKeys(json, value, context, 1.0f);
}
Json FieldCodec<ParticleSizeCurve>::Write(const ParticleSizeCurve& value, WriteContext& context) {
    return WriteKeys(value, context);
}
bool FieldCodec<ParticleColorCurve>::Read(const Json& json, ParticleColorCurve& value, ReadContext& context) {
    return ReadKeys(json, value, context, Color::white());
}
Json FieldCodec<ParticleColorCurve>::Write(const ParticleColorCurve& value, WriteContext& context) {
    return WriteKeys(value, context);
}

} // namespace Engine
