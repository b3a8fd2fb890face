#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

// How each kind of authored value is read from and written to JSON:
//   bool, integers, floats, strings      as themselves (enumerations as their number or name)
//   vectors, colours                     as arrays of numbers ([x, y, z], [r, g, b, a])
//   rotations                            as [x, y, z, w], or Euler degrees [x, y, z]
//   bounds                               as {"center": [..], "size": [..]}
//   lists                                as arrays
//   records with a field table           as objects of their fields
//   Ref<T> to objects or components      as {"ref": id} of the same file, or null
//   AssetRef<T> to assets                as their path below the assets root, or null
// Read gives false (after logging through the context) and leaves the value as it was when the JSON
// does not fit; a record reads field by field, so its good fields are kept.
namespace Engine {

template <typename V>
struct FieldCodec;

template <typename T>
class FieldTable;
template <typename T>
const FieldTable<T>& FieldsOf();

// A plain record whose fields are described by a field table (not a component or an asset).
template <typename T>
concept DescribedRecord = (requires { &T::Describe; }) && !std::is_base_of_v<Object, T>;

// Whether a value of the type may hold assets (a codec that holds them says so with a static
// `holdsAssets = true`): the store looks into such fields to find assets that only hold each other.
template <typename V>
constexpr bool CodecHoldsAssets() {
    if constexpr (requires { FieldCodec<V>::holdsAssets; }) {
        return FieldCodec<V>::holdsAssets;
    } else {
        return false;
    }
}
template <typename V>
inline constexpr bool HoldsAssets = CodecHoldsAssets<V>();

template <typename V>
concept AuthoredValue = requires(const Json& json, V& value, ReadContext& read, WriteContext& write) {
    { FieldCodec<V>::Read(json, value, read) } -> std::same_as<bool>;
    { FieldCodec<V>::Write(std::as_const(value), write) } -> std::same_as<Json>;
};

namespace FieldCodecDetail {

inline bool Mismatch(ReadContext& context, std::string_view expected, const Json& json) {
    context.Error(std::string("expected ") + std::string(expected) + ", found " + DescribeJson(json));
    return false;
}

// A number that a float holds without overflowing.
inline bool FitsFloat(const Json& json) {
    return json.isNumber() &&
           std::abs(json.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

template <int N>
bool ReadNumbers(const Json& json, float (&out)[N], ReadContext& context, std::string_view expected) {
    if (!json.isArray() || json.size() != static_cast<std::size_t>(N)) {
        return Mismatch(context, expected, json);
    }
    for (int i = 0; i < N; ++i) {
        if (!FitsFloat(json[static_cast<std::size_t>(i)])) {
            return Mismatch(context, expected, json);
        }
        out[i] = json[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

// A whole number within int's range.
inline bool FitsInt(const Json& json) {
    if (json.isUnsigned()) {
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (json.isInteger()) {
        const std::int64_t number = json.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }
    return false;
}

// Reads the integers of an [x, y] or [x, y, z] value, each within int's range.
template <int N>
bool ReadIntegers(const Json& json, int (&out)[N], ReadContext& context, std::string_view expected) {
    if (!json.isArray() || json.size() != static_cast<std::size_t>(N)) {
        return Mismatch(context, expected, json);
    }
    for (int i = 0; i < N; ++i) {
        const Json& item = json[static_cast<std::size_t>(i)];
        if (!FitsInt(item)) {
            return Mismatch(context, expected, json);
        }
        out[i] = item.get<int>();
    }
    return true;
}

} // namespace FieldCodecDetail

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& json, bool& value, ReadContext& context) {
        if (!json.isBool()) {
            return FieldCodecDetail::Mismatch(context, "true or false", json);
        }
        value = json.get<bool>();
        return true;
    }
    static Json Write(const bool& value, WriteContext&) { return value; }
};

template <typename V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct FieldCodec<V> {
    static bool Read(const Json& json, V& value, ReadContext& context) {
        if (json.isUnsigned()) {
            const auto number = json.get<unsigned long long>();
            if (number <= static_cast<unsigned long long>(std::numeric_limits<V>::max())) {
                value = static_cast<V>(number);
                return true;
            }
        } else if (json.isInteger()) {
            const auto number = json.get<long long>();
            if (number >= static_cast<long long>(std::numeric_limits<V>::min()) &&
                (number < 0 || static_cast<unsigned long long>(number) <=
                                   static_cast<unsigned long long>(std::numeric_limits<V>::max()))) {
                value = static_cast<V>(number);
                return true;
            }
        }
        return FieldCodecDetail::Mismatch(context, "an integer in range", json);
    }
    static Json Write(const V& value, WriteContext&) { return value; }
};

template <std::floating_point V>
struct FieldCodec<V> {
    static bool Read(const Json& json, V& value, ReadContext& context) {
        if (!json.isNumber() || (std::is_same_v<V, float> && !FieldCodecDetail::FitsFloat(json))) {
            return FieldCodecDetail::Mismatch(context, "a number", json);
        }
        value = json.get<V>();
        return true;
    }
    static Json Write(const V& value, WriteContext&) { return value; }
};

// Names an enumeration's values in authored files: specialise with a static `values` array of
// {value, "Name"} pairs, e.g.
//     template <> struct EnumNames<Ease> {
//         static constexpr std::pair<Ease, std::string_view> values[] = {{Ease::Linear, "Linear"}, ...};
//     };
// Named enumerations read a name, the number of one of their values or 0, and write the name; others
// are numbers.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <typename V>
requires std::is_enum_v<V>
struct FieldCodec<V> {
    using Underlying = std::underlying_type_t<V>;
    static bool Read(const Json& json, V& value, ReadContext& context) {
        if constexpr (NamedEnum<V>) {
            if (json.isString()) {
                for (const auto& [candidate, name] : EnumNames<V>::values) {
                    if (name == json.get<std::string>()) {
                        value = candidate;
                        return true;
                    }
                }
                return FieldCodecDetail::Mismatch(context, "one of the value names", json);
            }
        }
        Underlying number{};
        if (!FieldCodec<Underlying>::Read(json, number, context)) {
            return false;
        }
        if constexpr (NamedEnum<V>) {
            // Zero is taken too: it is what a field holds when nothing was chosen for it.
            bool known = number == 0;
            for (const auto& [candidate, name] : EnumNames<V>::values) {
                known = known || candidate == static_cast<V>(number);
            }
            if (!known) {
                return FieldCodecDetail::Mismatch(context, "one of the values", json);
            }
        }
        value = static_cast<V>(number);
        return true;
    }
    static Json Write(const V& value, WriteContext&) {
        if constexpr (NamedEnum<V>) {
            for (const auto& [candidate, name] : EnumNames<V>::values) {
                if (candidate == value) {
                    return std::string(name);
                }
            }
        }
        return static_cast<Underlying>(value);
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& json, std::string& value, ReadContext& context) {
        if (!json.isString()) {
            return FieldCodecDetail::Mismatch(context, "a text", json);
        }
        value = json.get<std::string>();
        return true;
    }
    static Json Write(const std::string& value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<Vector2> {
    static bool Read(const Json& json, Vector2& value, ReadContext& context) {
        float n[2];
        if (!FieldCodecDetail::ReadNumbers(json, n, context, "[x, y]")) {
            return false;
        }
        value = Vector2(n[0], n[1]);
        return true;
    }
    static Json Write(const Vector2& value, WriteContext&) { return Json::MakeArray({value.x, value.y}); }
};

template <>
struct FieldCodec<Vector3> {
    static bool Read(const Json& json, Vector3& value, ReadContext& context) {
        float n[3];
        if (!FieldCodecDetail::ReadNumbers(json, n, context, "[x, y, z]")) {
            return false;
        }
        value = Vector3(n[0], n[1], n[2]);
        return true;
    }
    static Json Write(const Vector3& value, WriteContext&) {
        return Json::MakeArray({value.x, value.y, value.z});
    }
};

template <>
struct FieldCodec<Vector4> {
    static bool Read(const Json& json, Vector4& value, ReadContext& context) {
        float n[4];
        if (!FieldCodecDetail::ReadNumbers(json, n, context, "[x, y, z, w]")) {
            return false;
        }
        value = Vector4(n[0], n[1], n[2], n[3]);
        return true;
    }
    static Json Write(const Vector4& value, WriteContext&) {
        return Json::MakeArray({value.x, value.y, value.z, value.w});
    }
};

template <>
struct FieldCodec<Vector2Int> {
    static bool Read(const Json& json, Vector2Int& value, ReadContext& context) {
        int n[2];
        if (!FieldCodecDetail::ReadIntegers(json, n, context, "[x, y] integers")) {
            return false;
        }
        value = Vector2Int(n[0], n[1]);
        return true;
    }
    static Json Write(const Vector2Int& value, WriteContext&) { return Json::MakeArray({value.x, value.y}); }
};

template <>
struct FieldCodec<Vector3Int> {
    static bool Read(const Json& json, Vector3Int& value, ReadContext& context) {
        int n[3];
        if (!FieldCodecDetail::ReadIntegers(json, n, context, "[x, y, z] integers")) {
            return false;
        }
        value = Vector3Int(n[0], n[1], n[2]);
        return true;
    }
    static Json Write(const Vector3Int& value, WriteContext&) {
        return Json::MakeArray({value.x, value.y, value.z});
    }
};

template <>
struct FieldCodec<Quaternion> {
    static bool Read(const Json& json, Quaternion& value, ReadContext& context) {
        if (json.isArray() && json.size() == 3) {
            float n[3];
            if (!FieldCodecDetail::ReadNumbers(json, n, context, "[x, y, z, w] or Euler degrees [x, y, z]")) {
                return false;
            }
            value = Quaternion::Euler(n[0], n[1], n[2]);
            return true;
        }
        float n[4];
        if (!FieldCodecDetail::ReadNumbers(json, n, context, "[x, y, z, w] or Euler degrees [x, y, z]")) {
            return false;
        }
        value = Quaternion(n[0], n[1], n[2], n[3]);
        return true;
    }
    static Json Write(const Quaternion& value, WriteContext&) {
        return Json::MakeArray({value.x(), value.y(), value.z(), value.w()});
    }
};

template <>
struct FieldCodec<Color> {
    static bool Read(const Json& json, Color& value, ReadContext& context) {
        if (json.isArray() && json.size() == 3) {
            float n[3];
            if (!FieldCodecDetail::ReadNumbers(json, n, context, "[r, g, b] or [r, g, b, a]")) {
                return false;
            }
            value = Color(n[0], n[1], n[2]);
            return true;
        }
        float n[4];
        if (!FieldCodecDetail::ReadNumbers(json, n, context, "[r, g, b] or [r, g, b, a]")) {
            return false;
        }
        value = Color(n[0], n[1], n[2], n[3]);
        return true;
    }
    static Json Write(const Color& value, WriteContext&) {
        return Json::MakeArray({value.r, value.g, value.b, value.a});
    }
};

template <>
struct FieldCodec<Bounds> {
    static bool Read(const Json& json, Bounds& value, ReadContext& context) {
        if (!json.isObject() || !json.Contains("center") || !json.Contains("size")) {
            return FieldCodecDetail::Mismatch(context, "{\"center\": [x, y, z], \"size\": [x, y, z]}", json);
        }
        Vector3 center{0.0f}, size{0.0f};
        if (!FieldCodec<Vector3>::Read(json["center"], center, context) ||
            !FieldCodec<Vector3>::Read(json["size"], size, context)) {
            return false;
        }
        value = Bounds(center, size);
        return true;
    }
    static Json Write(const Bounds& value, WriteContext& context) {
        return Json{{"center", FieldCodec<Vector3>::Write(value.center(), context)},
                    {"size", FieldCodec<Vector3>::Write(value.size(), context)}};
    }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static constexpr bool holdsAssets = HoldsAssets<V>;
    static bool Read(const Json& json, std::vector<V>& value, ReadContext& context) {
        if (!json.isArray()) {
            return FieldCodecDetail::Mismatch(context, "a list", json);
        }
        std::vector<V> items(json.size());
        bool allRead = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldScope scope(context, i);
            allRead = FieldCodec<V>::Read(json[i], items[i], context) && allRead;
        }
        // A record item keeps its good fields; any other item that does not fit spoils the list.
        if (!allRead && !DescribedRecord<V>) {
            return false;
        }
        value = std::move(items);
        return true;
    }
    static Json Write(const std::vector<V>& value, WriteContext& context) {
        Json array = Json::MakeArray();
        for (const V& item : value) {
            array.PushBack(FieldCodec<V>::Write(item, context));
        }
        return array;
    }
};

template <DescribedRecord V>
struct FieldCodec<V> {
    // What its fields hold is known only once its table is built.
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, V& value, ReadContext& context) {
        if (!json.isObject()) {
            return FieldCodecDetail::Mismatch(context, "an object of fields", json);
        }
        FieldsOf<V>().Read(json, value, context);
        return true;
    }
    static Json Write(const V& value, WriteContext& context) { return FieldsOf<V>().Write(value, context); }
};

namespace FieldCodecDetail {

template <typename T>
std::string TypeName() {
    return DescribeType(typeid(T));
}

// An object or component of the file (or outside it, while copying) seen as a T: a component
// reference to an object takes the object's first T, an object reference to a component its object.
template <typename T>
T* AsReferenced(Object* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if (T* direct = dynamic_cast<T*>(target)) {
        return direct;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            return component->sceneObject();
        }
    } else if constexpr (std::is_base_of_v<Component, T>) {
        SceneObject* object = dynamic_cast<SceneObject*>(target);
        if (object == nullptr) {
            if (auto* component = dynamic_cast<Component*>(target)) {
                object = component->sceneObject();
            }
        }
        if (object != nullptr) {
            return object->GetComponent<T>();
        }
    }
    return nullptr;
}

template <typename T>
bool ReadReference(const Json& json, T*& value, ReadContext& context) {
    if (json.isNull()) {
        value = nullptr;
        return true;
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
        if (json.isString()) {
            const AssetRef<Asset> asset =
                context.LoadAsset(json.get<std::string>(), typeid(T), TypeName<T>());
            if (asset == nullptr) {
                return false;
            }
            T* typed = dynamic_cast<T*>(asset.get());
            if (typed == nullptr) {
                typed = dynamic_cast<T*>(asset->PartOfType(typeid(T)));
            }
            if (typed == nullptr) {
                // Read from a local reference: typeid of a dereferencing call would be evaluated.
                const auto& found = *asset;
                context.Error("the asset at " + DescribeJson(json) + " is a " + DescribeType(typeid(found)) +
                              ", not a " + TypeName<T>());
                return false;
            }
            value = typed;
            return true;
        }
    }
    Object* target = nullptr;
    if (json.isObject() && json.size() == 1 && json.Contains("ref") && json["ref"].isInteger()) {
        target = context.ResolveLocal(json["ref"].get<long long>());
        if (target == nullptr) {
            context.Error("no object or component with id " + DescribeJson(json["ref"]) + " in this file");
            return false;
        }
    } else if (json.isObject() && json.size() == 1 && json.Contains("external") &&
               json["external"].isUnsigned()) {
        target = context.ResolveExternal(json["external"].get<std::size_t>());
        if (target == nullptr) {
            context.Error("no object outside this tree with index " + DescribeJson(json["external"]));
            return false;
        }
    } else {
        return Mismatch(
            context, std::is_base_of_v<Asset, T> ? "an asset path or null" : "{\"ref\": id} or null", json);
    }
    T* typed = AsReferenced<T>(target);
    if (target != nullptr && typed == nullptr) {
        context.Error("the referenced object is not a " + TypeName<T>());
        return false;
    }
    value = typed;
    return true;
}

template <typename T>
Json WriteReference(T* target, WriteContext& context) {
    if (target == nullptr) {
        return nullptr;
    }
    if (auto id = context.LocalId(target)) {
        return Json{{"ref", *id}};
    }
    if (auto index = context.External(target)) {
        return Json{{"external", *index}};
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
        if (!target->assetPath().empty()) {
            return target->assetPath();
        }
    }
    return nullptr;
}

} // namespace FieldCodecDetail

// Objects and components of the scene; assets are held through AssetRef.
template <typename T>
requires(std::is_base_of_v<Object, T> && !std::is_base_of_v<Asset, T>) struct FieldCodec<Ref<T>> {
    static bool Read(const Json& json, Ref<T>& value, ReadContext& context) {
        T* target = nullptr;
        if (!FieldCodecDetail::ReadReference(json, target, context)) {
            return false;
        }
        value = Ref<T>(target);
        return true;
    }
    static Json Write(const Ref<T>& value, WriteContext& context) {
        return FieldCodecDetail::WriteReference(value.get(), context);
    }
};

template <typename T>
requires std::is_base_of_v<Asset, T>
struct FieldCodec<AssetRef<T>> {
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, AssetRef<T>& value, ReadContext& context) {
        T* target = nullptr;
        if (!FieldCodecDetail::ReadReference(json, target, context)) {
            return false;
        }
        value = AssetRef<T>(target);
        return true;
    }
    static Json Write(const AssetRef<T>& value, WriteContext& context) {
        return FieldCodecDetail::WriteReference(value.get(), context);
    }
};

} // namespace Engine
