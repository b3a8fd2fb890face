/*
 * Gives tests a small set of components and assets whose static Describe functions tie field names
 * to members, so that authored data can fill them. The settings asset gathers many kinds of field
 * in one place, from plain numbers to nested structs, lists, references and an enum. RegisterTypes
 * has to run before these classes can be found by name, and DataFolder gives the path of the data.
 * The mover writes its lifecycle callbacks to one shared journal, where a test can read back their
 * order.
 */
#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Component and asset classes the asset tests author files for.
namespace AssetsTest {

// What the test components saw, in order.
inline std::vector<std::string>& Journal() {
    // The function is inline, so every translation unit that includes it shares this one vector.
    // Nothing here empties it: entries from an earlier test in the same process stay until a test
    // clears them.
    static std::vector<std::string> journal;
    return journal;
}

struct Wave {
    float height = 1.0f;
    int crests = 2;
    static void Describe(Engine::ClassInfo<Wave>& c) {
        c.Field("height", &Wave::height).Field("crests", &Wave::crests);
    }
};

// A per-platform value in the form the settings use.
struct PlatformInt {
    int _commonValue = 0;
    int _androidValue = 0;
    bool _decoupled = false;
    static void Describe(Engine::ClassInfo<PlatformInt>& c) {
        // The alias belongs to the field named just before it, so a value under either key ends up
        // in _commonValue.
        c.Field("_commonValue", &PlatformInt::_commonValue).Alias("_defaultValue");
        c.Field("_androidValue", &PlatformInt::_androidValue).Field("_decoupled", &PlatformInt::_decoupled);
    }
};

class TestEffect : public Engine::Behaviour {
public:
    float duration = 1.0f;
    static void Describe(Engine::ClassInfo<TestEffect, Engine::Behaviour>& c) {
        c.Field("duration", &TestEffect::duration);
    }
};

enum class Weather { Calm, Storm };

} // namespace AssetsTest

// A specialization must stand in a namespace that encloses the template's own, which is why
// AssetsTest is closed here and reopened below. It must also come before the first use that
// instantiates EnumNames for Weather.
template <>
struct Engine::EnumNames<AssetsTest::Weather> {
    static constexpr std::pair<AssetsTest::Weather, std::string_view> values[] = {
        {AssetsTest::Weather::Calm, "Calm"},
        {AssetsTest::Weather::Storm, "Storm"},
    };
};

namespace AssetsTest {

class TestSettings;

class TestModule : public Engine::Asset {
public:
    std::string label = "none";
    Engine::AssetRef<TestSettings> owner;
    static void Describe(Engine::ClassInfo<TestModule, Engine::Asset>& c);
};

class TestSettings : public Engine::Asset {
public:
    float speed = 1.0f;
    std::string title = "untitled";
    int count = 1;
    Engine::Vector3 offset{0.0f};
    Engine::Color tint = Engine::Color::white();
    PlatformInt limit;
    std::vector<Wave> waves;
    Engine::AssetRef<TestModule> module;
    Engine::TemplateOf<TestEffect> vfx;
    Weather weather = Weather::Calm;

    static void Describe(Engine::ClassInfo<TestSettings, Engine::Asset>& c) {
        c.Field("speed", &TestSettings::speed)
            .Field("title", &TestSettings::title)
            .Field("count", &TestSettings::count)
            .Field("offset", &TestSettings::offset)
            .Field("tint", &TestSettings::tint)
            .Field("limit", &TestSettings::limit)
            .Field("waves", &TestSettings::waves)
            .Field("module", &TestSettings::module)
            .Field("vfx", &TestSettings::vfx)
            .Field("weather", &TestSettings::weather);
    }
};

// A settings class with no fields of its own: it has its base's.
class DerivedTestSettings : public TestSettings {};

// Defined down here because the two assets refer to each other, and TestSettings is complete only
// at this point. Being in a header, it needs inline to avoid duplicate definitions.
inline void TestModule::Describe(Engine::ClassInfo<TestModule, Engine::Asset>& c) {
    c.Field("label", &TestModule::label).Field("owner", &TestModule::owner);
}

class TestMover : public Engine::Behaviour {
public:
    float _speed = 1.0f;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<TestMover> _partner;
    Engine::Ref<Engine::SceneObject> _home;
    Engine::AssetRef<TestSettings> _settings;
    std::vector<Engine::Ref<Engine::SceneObject>> _stops;

    static void Describe(Engine::ClassInfo<TestMover, Engine::Behaviour>& c) {
        c.Field("_speed", &TestMover::_speed)
            .Field("_target", &TestMover::_target)
            .Field("_partner", &TestMover::_partner)
            .Field("_home", &TestMover::_home)
            .Field("_settings", &TestMover::_settings)
            .Field("_stops", &TestMover::_stops);
    }

protected:
    void Awake() override {
        // The cast drops the fraction, so a mover named "A" with speed 2.5 writes "Awake A speed
        // 2" instead of a text with six decimals.
        Journal().push_back("Awake " + name() + " speed " + std::to_string(int(_speed)));
    }
    void OnEnable() override { Journal().push_back("OnEnable " + name()); }
    void Start() override { Journal().push_back("Start " + name()); }
};

// DerivedTestSettings needs its own entry although it inherits its fields. Wave and PlatformInt
// have none, since they occur only as values inside TestSettings.
inline void RegisterTypes() {
    Engine::ComponentRegistry::Register<TestMover>("TestMover");
    Engine::ComponentRegistry::Register<TestEffect>("TestEffect");
    Engine::AssetRegistry::Register<TestSettings>("TestSettings");
    Engine::AssetRegistry::Register<DerivedTestSettings>("DerivedTestSettings");
    Engine::AssetRegistry::Register<TestModule>("TestModule");
}

inline std::filesystem::path DataFolder() {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    // Without the variable the path is relative to the working directory, so the tests must then
    // be started from the source root.
    return std::filesystem::path(source != nullptr ? source : ".") / "platform/engine/tests/data/Assets";
}

} // namespace AssetsTest
