/*
 * Turns JSON text into Json values and back, and implements access to the lists and objects they
 * hold. Parsing runs nlohmann's event parser into JsonReader, which fills the result in place;
 * printing copies the value into an nlohmann::json through ToText and dumps that. Objects are
 * vectors of members sorted by name without duplicates: the reader and the brace constructor
 * establish this through SortMembers, operator[] keeps it by inserting in place, and Find,
 * operator[] and Erase rely on it for binary search.
 */
#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>

namespace Engine {

namespace {

// Tests the size before looking at item[0], since indexing past the end throws.
bool IsNamePair(const Json& item) {
    return item.isArray() && item.size() == 2 && item[0].isString();
}

// Sorts an object's members by name, keeping the last of each name.
void SortMembers(std::vector<Json::Member>& members) {
    // The sort has to be stable: equal names keep their document order, so the later one
    // overwrites the earlier below. For b:1, a:2, b:3 it gives a:2, b:1, b:3, and the merge leaves
    // a:2, b:3.
    std::stable_sort(members.begin(), members.end(),
                     [](const Json::Member& a, const Json::Member& b) { return a.first < b.first; });
    std::vector<Json::Member> unique;
    unique.reserve(members.size());
    for (Json::Member& member : members) {
        if (!unique.empty() && unique.back().first == member.first) {
            unique.back().second = std::move(member.second);
        } else {
            unique.push_back(std::move(member));
        }
    }
    members = std::move(unique);
}

} // namespace

// Builds the value straight from the parser's events and stops the parse at the first list or object
// that nests one level deeper than the reader's limit, so a hostile document costs no more than its
// levels up to that limit.
class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonReader(std::size_t maxDepth)
        : _maxDepth(maxDepth) {}

    // Complete only when the parse succeeded; after a failure it may hold a partly filled
    // document.
    Json result;
    std::string error;

    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
    // nlohmann also reports whole numbers too large for 64 bits through this event, so they end up
    // as Real.
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    // The interface demands this handler. Returning false, here and in the other handlers, ends
    // the parse.
    bool binary(binary_t&) override {
        error = "not valid JSON: binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool key(string_t& name) override {
        // Held until the member's value arrives; Place then moves it into the object.
        _keys.back() = std::move(name);
        return true;
    }
    bool end_object() override {
        // Members were appended in document order; sorted once here.
        SortMembers(_open.back()->object());
        return Close();
    }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) override {
        error = std::string("not valid JSON: ") + problem.what();
        return false;
    }

private:
    // Puts a value into the innermost open list or object; gives where it now lives.
    Json* Place(Json value) {
        // Nothing is open, so this is the document's outermost value.
        if (_open.empty()) {
            result = std::move(value);
            return &result;
        }
        Json& container = *_open.back();
        if (container.isArray()) {
            container.PushBack(std::move(value));
            // Looked up after the append, because growing the list may have moved its items.
            return &container[container.size() - 1];
        }
        std::vector<Json::Member>& members = container.object();
        // Appended unsorted and possibly with a repeated name; end_object puts that right before
        // the object is closed.
        members.emplace_back(std::move(_keys.back()), std::move(value));
        return &members.back().second;
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // Counts the container about to open: with a limit of 1, [1] passes as 0 + 1, while the
        // inner list of [[1]] is refused as 1 + 1.
        if (_open.size() + 1 > _maxDepth) {
            error = "nested more than " + std::to_string(_maxDepth) + " levels deep";
            return false;
        }
        // Place must run before the new name slot is added, since it takes this container's own
        // name from the parent's slot. The stored pointer stays valid because values go into the
        // innermost container alone, so a parent does not grow while a child is open.
        _open.push_back(Place(std::move(container)));
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    std::size_t _maxDepth;
    // The lists and objects being filled, outermost first, with the name of each object's next member.
    std::vector<Json*> _open;
    // Lists get a slot too, unused, so that this stays the same length as _open and both can be
    // pushed and popped together.
    std::vector<std::string> _keys;
};

namespace {

// Builds a full copy of the value in the library's own type, recursing one call per nesting level.
// Signed, unsigned and real numbers are passed on as such, so that each prints in its own form.
nlohmann::json ToText(const Json& value) {
    switch (value.kind()) {
    case Json::Kind::Null:
        return nullptr;
    case Json::Kind::Bool:
        return value.get<bool>();
    case Json::Kind::Integer:
        return value.get<std::int64_t>();
    case Json::Kind::Unsigned:
        return value.get<std::uint64_t>();
    case Json::Kind::Real:
        // The library prints infinities and NaN as null, so these do not survive a round trip.
        return value.get<double>();
    case Json::Kind::Text:
        return value.get<std::string>();
    case Json::Kind::Array: {
        nlohmann::json items = nlohmann::json::array();
        for (const Json& item : value) {
            items.push_back(ToText(item));
        }
        return items;
    }
    case Json::Kind::Object: {
        nlohmann::json members = nlohmann::json::object();
        for (const auto& [name, member] : value.members()) {
            members[name] = ToText(member);
        }
        return members;
    }
    }
    return nullptr;
}

// Shared results for lookups that find nothing. They are handed out by reference, so they have to
// outlive the call.
const Json nullJson;
const std::vector<Json::Member> noMembers;

} // namespace

// Braces such as {{"b", 1}, {"a", 2}} give an object with a before b. A list whose items all
// happen to be such pairs becomes an object as well; MakeArray is the way to keep it a list.
Json::Json(std::initializer_list<Json> items) {
    // The size test is needed because all_of is true for an empty range, which would turn no items
    // into an object.
    const bool isObject = items.size() > 0 && std::all_of(items.begin(), items.end(),
                                                          [](const Json& item) { return IsNamePair(item); });
    if (isObject) {
        std::vector<Member> members;
        members.reserve(items.size());
        for (const Json& item : items) {
            members.emplace_back(item[0].get<std::string>(), item[1]);
        }
        SortMembers(members);
        _value = std::move(members);
    } else {
        _value = std::vector<Json>(items);
    }
}

// Sets the vector directly and so skips the name pair check of the brace constructor.
Json Json::MakeArray(std::initializer_list<Json> items) {
    Json array;
    array._value = std::vector<Json>(items);
    return array;
}

// Gives an object without members, which is a different kind from null and prints as {}.
Json Json::MakeObject() {
    Json object;
    object._value = std::vector<Member>();
    return object;
}

std::optional<Json> Json::TryParse(std::string_view text, std::string* error, std::size_t maxDepth) {
    JsonReader builder(maxDepth);
    // False both for malformed text and when a handler of the reader stopped the parse; the
    // reader's error tells which.
    const bool parsed = nlohmann::json::sax_parse(text, &builder);
    if (!parsed) {
        if (error != nullptr) {
            *error = builder.error.empty() ? "not valid JSON" : builder.error;
        }
        return std::nullopt;
    }
    // The explicit move matters: a member of a local is not moved implicitly on return, so the
    // whole document would be copied.
    return std::move(builder.result);
}

Json Json::Parse(std::string_view text) {
    std::string error;
    std::optional<Json> value = TryParse(text, &error);
    if (!value) {
        throw JsonError(error);
    }
    return std::move(*value);
}

std::string Json::Dump(int indent) const {
    // The false leaves non-ASCII characters unescaped, and the replace handler keeps invalid UTF-8
    // from throwing.
    return ToText(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> Json::TryDump() const {
    try {
        // Uses the library's default strict handler, which throws type_error on invalid UTF-8; the
        // catch turns that into an empty result.
        return ToText(*this).dump();
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

std::size_t Json::size() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Array:
        return std::get<std::vector<Json>>(_value).size();
    case Kind::Object:
        return std::get<std::vector<Member>>(_value).size();
    default:
        return 1;
    }
}

const Json& Json::operator[](std::size_t index) const {
    const auto* items = std::get_if<std::vector<Json>>(&_value);
    // A value that is not a list takes the same path as an index past the end.
    if (items == nullptr || index >= items->size()) {
        throw std::out_of_range("Json list index " + std::to_string(index) + " out of range");
    }
    return (*items)[index];
}

Json& Json::operator[](std::size_t index) {
    // Reuses the const overload and its range check; casting const away is allowed because this
    // object is not const here.
    return const_cast<Json&>(std::as_const(*this)[index]);
}

void Json::PushBack(Json item) {
    array().push_back(std::move(item));
}

const Json* Json::begin() const {
    const auto* items = std::get_if<std::vector<Json>>(&_value);
    // For anything but a list both begin and end are null, so a range-for runs zero times.
    return items != nullptr ? items->data() : nullptr;
}
const Json* Json::end() const {
    const auto* items = std::get_if<std::vector<Json>>(&_value);
    return items != nullptr ? items->data() + items->size() : nullptr;
}
Json* Json::begin() {
    return const_cast<Json*>(std::as_const(*this).begin());
}
Json* Json::end() {
    return const_cast<Json*>(std::as_const(*this).end());
}

const Json* Json::Find(std::string_view name) const {
    const auto* members = std::get_if<std::vector<Member>>(&_value);
    if (members == nullptr) {
        return nullptr;
    }
    const auto found =
        std::lower_bound(members->begin(), members->end(), name,
                         [](const Member& member, std::string_view key) { return member.first < key; });
    // lower_bound gives the first name not less than the one sought, so it still has to be
    // compared: among a and c, a search for b lands on c and yields nullptr.
    return found != members->end() && found->first == name ? &found->second : nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

Json& Json::operator[](std::string_view name) {
    std::vector<Member>& members = object();
    const auto found =
        std::lower_bound(members.begin(), members.end(), name,
                         [](const Member& member, std::string_view key) { return member.first < key; });
    if (found != members.end() && found->first == name) {
        return found->second;
    }
    // Inserting at the found position keeps the order: b goes between a and c. The insertion can
    // move other members, so references to them taken earlier must not be used afterwards.
    return members.emplace(found, std::string(name), Json())->second;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* found = Find(name);
    return found != nullptr ? *found : nullJson;
}

bool Json::Erase(std::string_view name) {
    auto* members = std::get_if<std::vector<Member>>(&_value);
    if (members == nullptr) {
        return false;
    }
    const auto found =
        std::lower_bound(members->begin(), members->end(), name,
                         [](const Member& member, std::string_view key) { return member.first < key; });
    if (found == members->end() || found->first != name) {
        return false;
    }
    // Closes the gap and leaves the rest in order, so no new sort is needed.
    members->erase(found);
    return true;
}

const std::vector<Json::Member>& Json::members() const {
    const auto* members = std::get_if<std::vector<Member>>(&_value);
    return members != nullptr ? *members : noMembers;
}

// Gives the list for writing. Null becomes an empty list first; other kinds throw rather than lose
// their content.
std::vector<Json>& Json::array() {
    if (isNull()) {
        _value = std::vector<Json>();
    }
    auto* items = std::get_if<std::vector<Json>>(&_value);
    if (items == nullptr) {
        ThrowWrongKind("a list");
    }
    return *items;
}

// The same for objects. It exposes the raw vector, so a caller that adds members must restore the
// order by name, as the reader does in end_object.
std::vector<Json::Member>& Json::object() {
    if (isNull()) {
        _value = std::vector<Member>();
    }
    auto* members = std::get_if<std::vector<Member>>(&_value);
    if (members == nullptr) {
        ThrowWrongKind("an object");
    }
    return *members;
}

void Json::ThrowWrongKind(std::string_view wanted) const {
    // Cut to 80 bytes so that a large document does not flood the message. Dump rather than
    // TryDump, so text with invalid UTF-8 can still be shown.
    throw JsonError("expected " + std::string(wanted) + ", found " + Dump().substr(0, 80));
}

bool operator==(const Json& a, const Json& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.isReal() || b.isReal()) {
            return a.get<double>() == b.get<double>();
        }
        // Same signedness compares directly in the shared 64-bit type, without going through
        // double.
        if (a.isUnsigned() == b.isUnsigned()) {
            return a.isUnsigned() ? a.get<std::uint64_t>() == b.get<std::uint64_t>()
                                  : a.get<std::int64_t>() == b.get<std::int64_t>();
        }
        const Json& signedOne = a.isUnsigned() ? b : a;
        const Json& unsignedOne = a.isUnsigned() ? a : b;
        // The sign is tested before the cast, because -1 cast to unsigned would equal
        // 18446744073709551615.
        return signedOne.get<std::int64_t>() >= 0 &&
               static_cast<std::uint64_t>(signedOne.get<std::int64_t>()) == unsignedOne.get<std::uint64_t>();
    }
    // Compares the kind first, then the content. Items and members come back through this
    // operator, so [2] equals [2.0]; the sorted members make the order in which an object was
    // written irrelevant.
    return a._value == b._value;
}

std::ostream& operator<<(std::ostream& out, const Json& value) {
    return out << value.Dump();
}

} // namespace Engine
