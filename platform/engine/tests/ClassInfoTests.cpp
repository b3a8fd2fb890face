/*
 * Checks what a class's Describe function leads to: its field list, file defaults, registered name
 * and callable methods, and how these pass down a chain of classes. Small ship classes cover a
 * base, a class that adds to it, and one that declares nothing. Registration is global and
 * outlasts a test, so the classes registered to provoke name clashes use names of their own. The
 * last test covers the type names that the registry's error messages contain, which must read
 * alike whichever compiler built the code.
 */
#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeId.h"
#include "platform/engine/core/World.h"
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ClassInfoTest {

// A base with fields, a class below it that adds its own, and one below that declares nothing.
class Hull : public Engine::Behaviour {
public:
    float length = 1.0f;
    float mast = 2.0f;
    std::vector<std::string> heard;
    // Order matters in the chain, since Alias applies to the field just before it. The file
    // defaults are separate from the member initializers: a hull made in code has length 1, and
    // ApplyFileDefaults makes it 10.
    static void Describe(Engine::ClassInfo<Hull, Engine::Behaviour>& c) {
        c.Name("Hull")
            .Field("length", &Hull::length)
            .Field("mast", &Hull::mast)
            .Alias("mastHeight")
            .FileDefaults([](Hull& hull) {
                hull.length = 10.0f;
                hull.mast = 20.0f;
            })
            .Call("Hail", [](Hull& hull) { hull.heard.push_back("hull hailed"); })
            .Call("Ring", [](Hull& hull) { hull.heard.push_back("hull rings"); });
    }
};

class Sloop : public Hull {
public:
    int sails = 1;
    static void Describe(Engine::ClassInfo<Sloop, Hull>& c) {
        c.Name("Sloop")
            .Field("sails", &Sloop::sails)
            .FileDefaults([](Sloop& sloop) {
                sloop.sails = 3;
                // Hull's defaults set the mast too. The two functions run base first, so 30
                // replaces 20.
                sloop.mast = 30.0f;
            })
            .Call("Ring", [](Sloop& sloop) { sloop.heard.push_back("sloop rings"); });
    }
};

// Inherits Sloop's Describe, whose parameter names Sloop and not Dinghy. That is how it gets the
// fields while its own name stays empty.
class Dinghy : public Sloop {};

// Registered by a test below, under names that other tests do not use.
class Raft : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<Raft, Engine::Behaviour>& c) { c.Name("ClassInfoTestRaft"); }
};
class Barge : public Engine::Behaviour {
public:
    // The same name as Raft's on purpose, so that registering both has to fail.
    static void Describe(Engine::ClassInfo<Barge, Engine::Behaviour>& c) { c.Name("ClassInfoTestRaft"); }
};
class Canoe : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<Canoe, Engine::Behaviour>& c) { c.Name("ClassInfoTestCanoe"); }
};

// A base that is never registered but declares a call, and a registered class below it that declares
// only its name: registering it registers the call it inherits.
class Ketch : public Engine::Behaviour {
public:
    int tacks = 0;
    static void Describe(Engine::ClassInfo<Ketch, Engine::Behaviour>& c) {
        c.Call("Tack", [](Ketch& ketch) { ++ketch.tacks; });
    }
};
class Schooner : public Ketch {
public:
    static void Describe(Engine::ClassInfo<Schooner, Ketch>& c) { c.Name("ClassInfoTestSchooner"); }
};

// Collects the names in the order of the field table, so that a test can compare order as well as
// content.
template <typename T>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const auto& field : Engine::FieldsOf<T>().entries()) {
        names.push_back(field.name);
    }
    return names;
}

TEST(ClassInfo, TheBasesFieldsComeFirstInOrderWithTheirAliasesAndFileDefaults) {
    EXPECT_EQ(FieldNames<Sloop>(), (std::vector<std::string>{"length", "mast", "sails"}));
    // A class that declares nothing has its base's fields, and no name of its own.
    EXPECT_EQ(FieldNames<Dinghy>(), (std::vector<std::string>{"length", "mast", "sails"}));
    EXPECT_EQ(Engine::DeclarationOf<Sloop>().name(), "Sloop");
    EXPECT_EQ(Engine::DeclarationOf<Dinghy>().name(), "");

    Engine::World world;
    auto* sloop = Engine::SceneObject::Create("Sloop")->AddComponent<Sloop>();
    Engine::FieldsOf<Sloop>().ApplyFileDefaults(*sloop);
    // The base's defaults first, so that the class's own win where both set a field.
    EXPECT_FLOAT_EQ(sloop->length, 10.0f);
    EXPECT_FLOAT_EQ(sloop->mast, 30.0f);
    EXPECT_EQ(sloop->sails, 3);

    Engine::ReadContext context("sloop");
    // "mastHeight" reaches the mast through the alias declared in Hull. The keys are not in
    // declaration order, which must make no difference. The file's values replace the defaults
    // applied above.
    Engine::FieldsOf<Sloop>().Read(Engine::Json::Parse(R"({"mastHeight": 5, "sails": 2, "length": 4})"),
                                   *sloop, context);
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_FLOAT_EQ(sloop->mast, 5.0f);
    EXPECT_FLOAT_EQ(sloop->length, 4.0f);
    EXPECT_EQ(sloop->sails, 2);
}

TEST(ClassInfo, RegisteringRefusesOneClassUnderTwoNamesAndTwoClassesUnderOneNameNamingBoth) {
    using Engine::ComponentRegistry;
    // Both classes have to be registered first, because each case below clashes with one of them.
    Engine::Register<Raft, Canoe>();
    // The same class under the same name is no clash, so repeating it is allowed.
    EXPECT_NO_THROW(Engine::Register<Raft>());
    struct Case {
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*registers)();
        const char* message;
    };
    const Case cases[] = {
        {[] { Engine::Register<Barge>(); },
         "Classes ClassInfoTest::Raft and ClassInfoTest::Barge are both registered as \"ClassInfoTestRaft\""},
        {[] { ComponentRegistry::Register<Canoe>("ClassInfoTestKayak"); },
         "Class ClassInfoTest::Canoe is registered both as \"ClassInfoTestCanoe\" and as "
         "\"ClassInfoTestKayak\""},
    };
    for (const Case& each : cases) {
        try {
            each.registers();
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the other case still runs.
            ADD_FAILURE() << "registered: " << each.message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), each.message);
        }
    }
    // A refused registration must leave no trace: the name still belongs to Raft, the second name
    // for Canoe does not exist, and Barge cannot be found by type either.
    EXPECT_EQ(ComponentRegistry::Find("ClassInfoTestRaft")->type, std::type_index(typeid(Raft)));
    EXPECT_EQ(ComponentRegistry::Find("ClassInfoTestKayak"), nullptr);
    EXPECT_EQ(ComponentRegistry::Find(std::type_index(typeid(Barge))), nullptr);
}

TEST(ClassInfo, DeclaredCallsServeTheClassAndTheClassesBelowItTheNearestFirst) {
    // Dinghy is left out on purpose; its calls have to be found through Sloop.
    Engine::Register<Hull, Sloop>();
    Engine::World world;
    auto* hull = Engine::SceneObject::Create("Hull")->AddComponent<Hull>();
    auto* sloop = Engine::SceneObject::Create("Sloop")->AddComponent<Sloop>();
    auto* dinghy = Engine::SceneObject::Create("Dinghy")->AddComponent<Dinghy>();
    // The targets are all held as Hull pointers, so a difference in the result can come only from
    // looking at the object's real class.
    for (auto* target : std::vector<Hull*>{hull, sloop, dinghy}) {
        for (const char* name : {"Hail", "Ring"}) {
            const Engine::AuthoredCalls::Call* call = Engine::AuthoredCalls::Find(*target, name);
            // Stops the test here, since the next line calls through the pointer.
            ASSERT_NE(call, nullptr) << name;
            (*call)(*target, nullptr);
        }
    }
    EXPECT_EQ(hull->heard, (std::vector<std::string>{"hull hailed", "hull rings"}));
    // "Hail" is declared only in Hull and is inherited, while Sloop's own "Ring" runs instead of
    // Hull's and not in addition to it.
    EXPECT_EQ(sloop->heard, (std::vector<std::string>{"hull hailed", "sloop rings"}));
    EXPECT_EQ(dinghy->heard, (std::vector<std::string>{"hull hailed", "sloop rings"}));
    EXPECT_EQ(Engine::AuthoredCalls::Find(*hull, "Sink"), nullptr);
}

TEST(ClassInfo, RegisteringAClassRegistersTheCallsItInheritsFromAnUnregisteredBase) {
    // Ketch is never registered by itself, so "Tack" can only be found if this brings in the
    // base's calls.
    Engine::Register<Schooner>();
    Engine::World world;
    auto* schooner = Engine::SceneObject::Create("Schooner")->AddComponent<Schooner>();
    const Engine::AuthoredCalls::Call* call = Engine::AuthoredCalls::Find(*schooner, "Tack");
    ASSERT_NE(call, nullptr);
    (*call)(*schooner, nullptr);
    EXPECT_EQ(schooner->tacks, 1);
}

// The same type as GCC and as clang spell it in a function's signature.
TEST(ClassInfo, TypeNamesReadTheSameFromEitherCompiler) {
    struct Case {
        const char* gcc;
        const char* clang;
        const char* name;
    };
    // GCC lists further substitutions after a semicolon and writes {anonymous}, while clang puts a
    // space before the asterisk. The expected form takes clang's namespace spelling and GCC's
    // pointer spelling. The comma in the second type must not be taken for its end.
    const Case cases[] = {
        {"std::string Engine::TypeName() [with T = {anonymous}::Boat; std::string = "
         "std::__cxx11::basic_string<char>]",
         "std::string Engine::TypeName() [T = (anonymous namespace)::Boat]", "(anonymous namespace)::Boat"},
        {"std::string Engine::TypeName() [with T = Sea::Pair<{anonymous}::Boat*, int>; std::string = "
         "std::string]",
         "std::string Engine::TypeName() [T = Sea::Pair<(anonymous namespace)::Boat *, int>]",
         "Sea::Pair<(anonymous namespace)::Boat*, int>"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Engine::TypeNameFromSignature(each.gcc), each.name);
        EXPECT_EQ(Engine::TypeNameFromSignature(each.clang), each.name);
    }
    // Uses the signature of the compiler at work, where the rows above use fixed texts.
    EXPECT_EQ(Engine::TypeName<ClassInfoTest::Sloop>(), "ClassInfoTest::Sloop");
}

} // namespace ClassInfoTest
