#pragma once

#include "platform/json/Json.h"
#include "platform/savefile/Errors.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// How each stored type is turned into JSON and back. Every value carries a type tag in the file, so a
// key read as another type than it was saved with fails instead of giving a wrong value.
namespace SaveFile {

using DateTime = std::chrono::system_clock::time_point;
// A stored value in JSON's data model; the file's text is made and read in the implementation.
using Json = Engine::Json;

// Marks one stored field of a record type: its name in the file and the member that holds it.
template <typename Owner, typename Member>
struct StoredField {
    const char* name;
    Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr StoredField<Owner, Member> Stored(const char* name, Member Owner::*member) {
    return {name, member};
}

// A record type lists its stored fields, and only those, in a static member function:
//     static auto StoredFields() { return std::tuple{SaveFile::Stored("_level", &Data::_level)}; }
// and is default constructible. Fields absent from a stored record keep their default.
template <typename T>
concept Record = requires {
    std::tuple_size<decltype(T::StoredFields())>::value;
};

template <typename T>
struct Codec;

template <>
struct Codec<bool> {
    static std::string Tag() { return "bool"; }
    static Json Encode(bool value) { return value; }
    static bool Decode(const Json& json) {
        if (!json.isBool()) {
            throw FormatError("not a bool");
        }
        return json.get<bool>();
    }
};

template <>
struct Codec<int> {
    static std::string Tag() { return "int"; }
    static Json Encode(int value) { return value; }
    static int Decode(const Json& json) {
        if (json.isUnsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(value);
            }
        } else if (json.isInteger()) {
            const auto value = json.get<std::int64_t>();
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                return static_cast<int>(value);
            }
        }
        throw FormatError("not an int");
    }
};

// Non-finite numbers have no JSON form; they are stored as text so they survive a round trip.
namespace Detail {
Json EncodeReal(double value);
double DecodeReal(const Json& json);
} // namespace Detail

template <>
struct Codec<double> {
    static std::string Tag() { return "double"; }
    static Json Encode(double value) { return Detail::EncodeReal(value); }
    static double Decode(const Json& json) { return Detail::DecodeReal(json); }
};

template <>
struct Codec<float> {
    static std::string Tag() { return "float"; }
    static Json Encode(float value) { return Detail::EncodeReal(value); }
    static float Decode(const Json& json) {
        const double value = Detail::DecodeReal(json);
        if (std::isfinite(value) &&
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
            throw FormatError("float out of range");
        }
        return static_cast<float>(value);
    }
};

template <>
struct Codec<std::string> {
    static std::string Tag() { return "string"; }
    static Json Encode(const std::string& value) { return value; }
    static std::string Decode(const Json& json) {
        if (!json.isString()) {
            throw FormatError("not a string");
        }
        return json.get<std::string>();
    }
};

// Stored as the clock's tick count since its epoch, so every value (the minimum too) comes back exactly.
template <>
struct Codec<DateTime> {
    static std::string Tag() { return "datetime"; }
    static Json Encode(DateTime value) { return static_cast<std::int64_t>(value.time_since_epoch().count()); }
    static DateTime Decode(const Json& json) {
        if (!json.isInteger() ||
            (json.isUnsigned() && json.get<std::uint64_t>() >
                                      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            throw FormatError("not a date-time");
        }
        return DateTime(DateTime::duration(static_cast<DateTime::rep>(json.get<std::int64_t>())));
    }
};

// An untyped value, kept as the JSON it is.
template <>
struct Codec<Json> {
    static std::string Tag() { return "any"; }
    static Json Encode(const Json& value) { return value; }
    static Json Decode(const Json& json) { return json; }
};

template <typename Item>
struct Codec<std::vector<Item>> {
    static std::string Tag() { return "list<" + Codec<Item>::Tag() + ">"; }
    static Json Encode(const std::vector<Item>& items) {
        Json json = Json::MakeArray();
        for (const Item& item : items) {
            json.PushBack(Codec<Item>::Encode(item));
        }
        return json;
    }
    static std::vector<Item> Decode(const Json& json) {
        if (!json.isArray()) {
            throw FormatError("not a list");
        }
        std::vector<Item> items;
        items.reserve(json.size());
        for (const Json& item : json) {
            items.push_back(Codec<Item>::Decode(item));
        }
        return items;
    }
};

template <typename Item>
struct Codec<std::map<std::string, Item>> {
    static std::string Tag() { return "map<" + Codec<Item>::Tag() + ">"; }
    static Json Encode(const std::map<std::string, Item>& items) {
        Json json = Json::MakeObject();
        for (const auto& [name, item] : items) {
            json[name] = Codec<Item>::Encode(item);
        }
        return json;
    }
    static std::map<std::string, Item> Decode(const Json& json) {
        if (!json.isObject()) {
            throw FormatError("not a map");
        }
        std::map<std::string, Item> items;
        for (const auto& [name, item] : json.members()) {
            items.emplace(name, Codec<Item>::Decode(item));
        }
        return items;
    }
};

// An absent value (a collection not made yet) is stored as null.
template <typename Item>
struct Codec<std::optional<Item>> {
    static std::string Tag() { return Codec<Item>::Tag(); }
    static Json Encode(const std::optional<Item>& item) {
        return item ? Codec<Item>::Encode(*item) : Json(nullptr);
    }
    static std::optional<Item> Decode(const Json& json) {
        if (json.isNull()) {
            return std::nullopt;
        }
        return Codec<Item>::Decode(json);
    }
};

// A record held by reference (the save properties hold their records so); null is stored as null.
template <typename Item>
struct Codec<std::shared_ptr<Item>> {
    static std::string Tag() { return Codec<Item>::Tag(); }
    static Json Encode(const std::shared_ptr<Item>& item) {
        return item ? Codec<Item>::Encode(*item) : Json(nullptr);
    }
    static std::shared_ptr<Item> Decode(const Json& json) {
        if (json.isNull()) {
            return nullptr;
        }
        return std::make_shared<Item>(Codec<Item>::Decode(json));
    }
};

template <Record T>
struct Codec<T> {
    static std::string Tag() { return "record"; }
    static Json Encode(const T& record) {
        Json json = Json::MakeObject();
        std::apply([&](const auto&... fields) { (EncodeField(json, record, fields), ...); },
                   T::StoredFields());
        return json;
    }
    static T Decode(const Json& json) {
        if (!json.isObject()) {
            throw FormatError("not a record");
        }
        T record;
        std::apply([&](const auto&... fields) { (DecodeField(json, record, fields), ...); },
                   T::StoredFields());
        return record;
    }

private:
    template <typename Owner, typename Member>
    static void EncodeField(Json& json, const T& record, const StoredField<Owner, Member>& field) {
        json[field.name] = Codec<Member>::Encode(record.*field.member);
    }
    template <typename Owner, typename Member>
    static void DecodeField(const Json& json, T& record, const StoredField<Owner, Member>& field) {
        if (const Json* found = json.Find(field.name)) {
            record.*field.member = Codec<Member>::Decode(*found);
        }
    }
};

} // namespace SaveFile
