#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Raised by Json::Parse for text that is not JSON (or nests too deeply), and by the typed getters for
// a value of another kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Authored documents nest at most this many levels of lists and objects: the parser refuses deeper ones
// as soon as it meets the level too many, so nothing that walks a document can run out of stack.
inline constexpr std::size_t maxJsonDepth = 512;

// One value of an authored document or of a save file, in JSON's data model: null, true or false, a whole
// number (signed or unsigned), a real number, a text, a list of values, or an object of named values. Objects
// keep their members sorted by name, one per name (the last one of a name in a document wins), so they are
// read in name order. The text form (parsing and printing) lives in one implementation file; nothing
// that includes this header sees the parser.
//
// Braces build values as in a document: Json{{"center", {1, 0, 0}}, {"size", 2}} is an object, since
// every item is a pair of a name and a value; Json{1, 2, 3} is a list. To copy a value, use parentheses.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    enum class Kind { Null, Bool, Integer, Unsigned, Real, Text, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value)
        : _value(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) Json(I value) {
        if constexpr (std::is_signed_v<I>) {
            _value = static_cast<std::int64_t>(value);
        } else {
            _value = static_cast<std::uint64_t>(value);
        }
    }
    template <std::floating_point F>
    Json(F value)
        : _value(static_cast<double>(value)) {}
    Json(const char* text)
        : _value(std::string(text)) {}
    Json(std::string text)
        : _value(std::move(text)) {}
    Json(std::string_view text)
        : _value(std::string(text)) {}
    // An object when every item is a [name, value] pair, else a list.
    Json(std::initializer_list<Json> items);

    static Json MakeArray(std::initializer_list<Json> items = {});
    static Json MakeObject();

    // The value of a JSON text; throws JsonError when the text is not JSON or nests more than
    // maxJsonDepth levels deep.
    static Json Parse(std::string_view text);
    // The same without throwing: nothing, with the reason in *error ("not valid JSON: ..." or
    // "nested more than 512 levels deep") when given. A reader of smaller documents may set a lower
    // limit of nesting.
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr,
                                        std::size_t maxDepth = maxJsonDepth);

    // The compact JSON text (indented by that many spaces a level when indent >= 0). Text that is not
    // valid UTF-8 is printed with replacement characters.
    std::string Dump(int indent = -1) const;
    // The compact JSON text, or nothing when a text in the value (a member name too) is not valid
    // UTF-8: for writers that must store exactly what they were given.
    std::optional<std::string> TryDump() const;

    Kind kind() const { return static_cast<Kind>(_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    // A whole number, signed or not.
    bool isInteger() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    // A whole number that a document wrote without a sign, or code made from an unsigned type.
    bool isUnsigned() const { return kind() == Kind::Unsigned; }
    bool isReal() const { return kind() == Kind::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isString() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isStructured() const { return isArray() || isObject(); }

    // The value as a bool, a number type (converted from any number) or a std::string; throws JsonError
    // for a value of another kind.
    template <typename T>
    T get() const;

    // The number of items of a list or members of an object; 0 for null, 1 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // List items; throw std::out_of_range outside the list (or when this is not a list).
    const Json& operator[](std::size_t index) const;
    Json& operator[](std::size_t index);
    // Adds an item at the end; null becomes an empty list first.
    void PushBack(Json item);
    // The list's items (none for anything else).
    const Json* begin() const;
    const Json* end() const;
    Json* begin();
    Json* end();

    // The member of that name, or nullptr (also when this is not an object).
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The member of that name, added as null when missing; null becomes an empty object first. Throws
    // JsonError on anything else.
    Json& operator[](std::string_view name);
    // The member of that name, or a null value when missing.
    const Json& operator[](std::string_view name) const;
    // Removes the member of that name; whether there was one.
    bool Erase(std::string_view name);
    // The object's members in name order (none for anything else).
    const std::vector<Member>& members() const;

    // Numbers are equal when their values are (2 == 2u == 2.0); everything else by kind and content.
    friend bool operator==(const Json& a, const Json& b);

private:
    friend class JsonReader;

    std::vector<Json>& array();
    std::vector<Member>& object();
    [[noreturn]] void ThrowWrongKind(std::string_view wanted) const;

    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, std::vector<Json>,
                 std::vector<Member>>
        _value;
};

// Prints the compact text (test failure messages show values this way).
std::ostream& operator<<(std::ostream& out, const Json& value);

template <typename T>
T Json::get() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (const bool* value = std::get_if<bool>(&_value)) {
            return *value;
        }
        ThrowWrongKind("true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        switch (kind()) {
        case Kind::Integer:
            return static_cast<T>(std::get<std::int64_t>(_value));
        case Kind::Unsigned:
            return static_cast<T>(std::get<std::uint64_t>(_value));
        case Kind::Real:
            return static_cast<T>(std::get<double>(_value));
        default:
            ThrowWrongKind("a number");
        }
    } else {
        static_assert(std::is_same_v<T, std::string>, "Json::get gives bools, numbers and texts");
        if (const std::string* text = std::get_if<std::string>(&_value)) {
            return *text;
        }
        ThrowWrongKind("a text");
    }
}

} // namespace Engine
