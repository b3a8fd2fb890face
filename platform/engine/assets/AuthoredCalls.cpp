/*
 * Keeps a process-wide table from call name to the functions registered under it, one per class,
 * and runs authored lists against it. A list stores targets and names, not functions: adding or
 * reading an entry only checks that Find gives a call, and Run looks it up again. Registration
 * therefore has to come before lists are filled or read, and a call replaced later takes effect in
 * lists that already exist.
 */
#include "platform/engine/assets/AuthoredCalls.h"

#include <map>
#include <utility>

namespace Engine {

struct AuthoredCalls::Registered {
    Class type;
    std::type_index argument;
    Call call;
};

namespace {

// Being a local static, the table is built on first use, so registrations made during static
// initialization find it ready. std::less<> lets Find search by string_view without making a
// string.
std::map<std::string, std::vector<AuthoredCalls::Registered>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<AuthoredCalls::Registered>, std::less<>> registry;
    return registry;
}

} // namespace

void AuthoredCalls::Add(std::string name, Class type, std::type_index argument, Call call) {
    std::vector<Registered>& calls = Registry()[std::move(name)];
    // Keeps at most one entry per class under a name, which is why Find may stop at the first
    // exact class match.
    for (Registered& existing : calls) {
        if (existing.type.type == type.type) {
            existing = Registered{type, argument, std::move(call)};
            return;
        }
    }
    calls.push_back(Registered{type, argument, std::move(call)});
}

const AuthoredCalls::Call* AuthoredCalls::Find(Object& target, std::string_view name,
                                               std::type_index argument) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) {
        return nullptr;
    }
    // The call of the nearest class: the target's own, else the most derived of its bases'.
    const Registered* nearest = nullptr;
    // With calls for A and for B derived from A, a target of class C derived from B gets B's in
    // either order: B replaces A because A is its base, while A cannot replace B.
    for (const Registered& entry : found->second) {
        if (entry.type.type == std::type_index(typeid(target))) {
            nearest = &entry;
            break;
        }
        if (entry.type.serves(target) &&
            (nearest == nullptr || nearest->type.isBaseOf(entry.type.throwPointer))) {
            nearest = &entry;
        }
    }
    // The argument is checked only after the nearest class is chosen, so a derived class's call
    // taking another type hides a base's call that would fit.
    if (nearest == nullptr || (nearest->argument != typeid(void) && nearest->argument != argument)) {
        return nullptr;
    }
    return &nearest->call;
}

bool AuthoredCallList::Add(Object& target, std::string name) {
    if (AuthoredCalls::Find(target, name, _argument) == nullptr) {
        return false;
    }
    _calls.push_back(AuthoredCall{Ref<Object>(&target), std::move(name)});
    return true;
}

void AuthoredCallList::Run(void* argument) const {
    // A call may change the list's owner; the calls as they were when the list began are run.
    const std::vector<AuthoredCall> calls = _calls;
    for (const AuthoredCall& entry : calls) {
        // Read anew on each turn, since an earlier call in the list may have destroyed this
        // target.
        Object* target = entry.target.get();
        if (target == nullptr) {
            continue;
        }
        if (const AuthoredCalls::Call* call = AuthoredCalls::Find(*target, entry.name, _argument)) {
            (*call)(*target, argument);
        }
    }
}

bool AuthoredCallList::Read(const Json& json, ReadContext& context) {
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
        if (AuthoredCalls::Find(*target, name, _argument) == nullptr) {
            context.Error("unknown call '" + name + "' on " + DescribeType(typeid(*target)));
            continue;
        }
        calls.push_back(AuthoredCall{Ref<Object>(target), name});
    }
    // Replaced only once the whole array is read; JSON that is not an array leaves the previous
    // calls in place.
    _calls = std::move(calls);
    return true;
}

Json AuthoredCallList::Write(WriteContext& context) const {
    Json array = Json::MakeArray();
    for (const AuthoredCall& call : _calls) {
        Json item = Json::MakeObject();
        item["target"] = FieldCodecDetail::WriteReference(call.target.get(), context);
        item["call"] = Json(call.name);
        array.PushBack(std::move(item));
    }
    return array;
}

} // namespace Engine
