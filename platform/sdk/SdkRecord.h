#pragma once

#include <string>
#include <variant>
#include <vector>

namespace QuillonSdk {

// One analytics call, ad call or ad event as the SDK recorded it.
struct SdkRecord {
    enum class Kind { Analytics, AdCall, AdEvent };
    // None stands for an absent value (a placement id not given, a non-finite amount).
    using Value = std::variant<std::monostate, bool, int, double, std::string>;
    struct Field {
        std::string key;
        Value value;
    };

    Kind kind = Kind::Analytics;
    std::string name;
    std::vector<Field> fields;
    // Real seconds since the world started.
    double time = 0.0;

    // The field's value, or none when the record has no such field.
    const Value* Find(const std::string& key) const;
};

const char* KindName(SdkRecord::Kind kind);

} // namespace QuillonSdk
