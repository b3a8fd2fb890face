#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tween {

// The key a tween is found by: nothing, any object (by address), a text or a number. Two ids are
// equal when they are of the same kind and hold the same object, text or number.
class Id {
public:
    Id() = default;
    Id(std::nullptr_t) {}
    template <typename Object>
    Id(const Object* object)
        : _kind(object ? Kind::Object : Kind::None)
        , _object(object) {}
    Id(const char* text)
        : Id(std::string_view(text ? text : "")) {}
    Id(std::string_view text)
        : _kind(Kind::Text)
        , _text(text) {}
    Id(const std::string& text)
        : Id(std::string_view(text)) {}
    Id(int number)
        : Id(static_cast<std::int64_t>(number)) {}
    Id(std::int64_t number)
        : _kind(Kind::Number)
        , _number(number) {}

    bool empty() const { return _kind == Kind::None; }
    // The object an object id holds, else nullptr.
    const void* object() const { return _kind == Kind::Object ? _object : nullptr; }
    bool operator==(const Id& other) const;

private:
    enum class Kind : std::uint8_t { None, Object, Text, Number };

    Kind _kind = Kind::None;
    const void* _object = nullptr;
    std::int64_t _number = 0;
    std::string _text;
};

inline bool Id::operator==(const Id& other) const {
    if (_kind != other._kind) {
        return false;
    }
    switch (_kind) {
    case Kind::None:
        return true;
    case Kind::Object:
        return _object == other._object;
    case Kind::Text:
        return _text == other._text;
    case Kind::Number:
        return _number == other._number;
    }
    return false;
}

} // namespace Tween
