#include "platform/engine/assets/AuthoredCalls.h"

#include <map>
#include <typeindex>
#include <utility>

namespace Engine {

namespace {

struct Registered {
    std::type_index type;
    std::function<bool(Object&)> serves;
    AuthoredCalls::Call call;
};

std::map<std::string, std::vector<Registered>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<Registered>, std::less<>> registry;
    return registry;
}

} // namespace

void AuthoredCalls::Add(std::string name, std::type_index type, std::function<bool(Object&)> serves,
                        Call call) {
    std::vector<Registered>& calls = Registry()[std::move(name)];
    for (Registered& existing : calls) {
        if (existing.type == type) {
            existing.call = std::move(call);
            return;
        }
    }
    calls.push_back(Registered{type, std::move(serves), std::move(call)});
}

const AuthoredCalls::Call* AuthoredCalls::Find(Object& target, std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) {
        return nullptr;
    }
    // The most derived class's own call first.
    for (const Registered& entry : found->second) {
        if (entry.type == std::type_index(typeid(target))) {
            return &entry.call;
        }
    }
    for (const Registered& entry : found->second) {
        if (entry.serves(target)) {
            return &entry.call;
        }
    }
    return nullptr;
}

bool AuthoredAction::Add(Object& target, std::string name) {
    if (AuthoredCalls::Find(target, name) == nullptr) {
        return false;
    }
    _calls.push_back(AuthoredCall{Ref<Object>(&target), std::move(name)});
    return true;
}

void AuthoredAction::Invoke() const {
    // A call may change the list's owner; the calls as they were when the action began are run.
    const std::vector<AuthoredCall> calls = _calls;
    for (const AuthoredCall& entry : calls) {
        Object* target = entry.target.get();
        if (target == nullptr) {
            continue;
        }
        if (const AuthoredCalls::Call* call = AuthoredCalls::Find(*target, entry.name)) {
            (*call)(*target);
        }
    }
}

} // namespace Engine

namespace Engine {

bool FieldCodec<AuthoredAction>::Read(const Json& json, AuthoredAction& value, ReadContext& context) {
    if (!json.isArray()) {
        return FieldCodecDetail::Mismatch(context, "a list of calls", json);
    }
    // A call that does not fit is reported and left out; the others are kept.
    std::vector<AuthoredCall> calls;
    for (std::size_t i = 0; i < json.size(); ++i) {
        FieldScope scope(context, i);
        const Json& item = json[i];
        if (!item.isObject() || !item.Contains("target") || !item.Contains("call") ||
            !item["call"].isString()) {
            FieldCodecDetail::Mismatch(context, "{\"target\": {\"ref\": id}, \"call\": name}", item);
            continue;
        }
        Object* target = nullptr;
        if (!FieldCodecDetail::ReadReference(item["target"], target, context)) {
            continue;
        }
        const std::string name = item["call"].get<std::string>();
        if (target == nullptr) {
            // A target left empty in the file calls nothing, as a destroyed one.
            continue;
        }
        if (AuthoredCalls::Find(*target, name) == nullptr) {
            context.Error("unknown call '" + name + "' on " + DescribeType(typeid(*target)));
            continue;
        }
        calls.push_back(AuthoredCall{Ref<Object>(target), name});
    }
    value = AuthoredAction(std::move(calls));
    return true;
}

Json FieldCodec<AuthoredAction>::Write(const AuthoredAction& value, WriteContext& context) {
    Json array = Json::MakeArray();
    for (const AuthoredCall& call : value.calls()) {
        Json item = Json::MakeObject();
        item["target"] = FieldCodecDetail::WriteReference(call.target.get(), context);
        item["call"] = Json(call.name);
        array.PushBack(std::move(item));
    }
    return array;
}

} // namespace Engine
