#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/FieldTable.h"

#include <string>

namespace OrvelCore::Game::Configs {

// A plain record embedded in authored data whose class a higher layer defines (a balance formula, say):
// its authored fields are kept as they were read and turned into a T on request, through T's field
// table. Reading reports only a value that is not an object; the fields themselves are checked, and
// reported with the file's name, when the record is made.
template <typename T>
class AuthoredRecord {
public:
    AuthoredRecord() = default;
    AuthoredRecord(Engine::Json fields, std::string file)
        : _fields(std::move(fields))
        , _file(std::move(file)) {}

    // A T with the authored fields over its code defaults.
    T Make() const {
        T record{};
        if (_fields.isObject()) {
            Engine::ReadContext context(_file);
            Engine::FieldsOf<T>().Read(_fields, record, context);
        }
        return record;
    }

    const Engine::Json& fields() const { return _fields; }
    // True when nothing was authored.
    bool empty() const { return !_fields.isObject() || _fields.empty(); }

private:
    Engine::Json _fields = Engine::Json::MakeObject();
    std::string _file;
};

} // namespace OrvelCore::Game::Configs

template <typename T>
struct Engine::FieldCodec<OrvelCore::Game::Configs::AuthoredRecord<T>> {
    static bool Read(const Json& json, OrvelCore::Game::Configs::AuthoredRecord<T>& value,
                     ReadContext& context) {
        if (!json.isObject()) {
            context.Error("expected an object of fields, found " + json.Dump());
            return false;
        }
        value = OrvelCore::Game::Configs::AuthoredRecord<T>(json, context.file());
        return true;
    }
    static Json Write(const OrvelCore::Game::Configs::AuthoredRecord<T>& value, WriteContext&) {
        return value.fields();
    }
};
