// Feeds arbitrary bytes to the template and scene loaders: the bytes are the file, loaded as a template
// and instantiated, then loaded as a scene. Refusing the file or any part of it is fine (it is logged);
// anything else escaping, or a sanitizer report, is a finding.
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Wave, FuzzSettings and FuzzMover give the loaders a nested value, an asset and a behaviour to
// fill, with numbers, text, references and lists among their fields. One Setup, built on the first
// input, registers the asset and the behaviour, points the assets at a temporary folder and owns
// the world. Each input then overwrites the same file there, takes the template path and the scene
// path, and has the roots it produced destroyed before a closing frame.
struct Wave {
    float height = 1.0f;
    int crests = 2;
    static void Describe(Engine::ClassInfo<Wave>& c) {
        c.Field("height", &Wave::height).Field("crests", &Wave::crests);
    }
};

class FuzzSettings : public Engine::Asset {
public:
    float speed = 1.0f;
    std::vector<Wave> waves;
    static void Describe(Engine::ClassInfo<FuzzSettings, Engine::Asset>& c) {
        c.Name("FuzzSettings");
        c.Field("speed", &FuzzSettings::speed).Field("waves", &FuzzSettings::waves);
    }
};

class FuzzMover : public Engine::Behaviour {
public:
    float _speed = 1.0f;
    int _count = 0;
    std::string _label;
    Engine::Vector3 _offset{0.0f};
    Engine::Color _tint = Engine::Color::white();
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<FuzzMover> _partner;
    Engine::Ref<Engine::SceneObject> _home;
    Engine::AssetRef<FuzzSettings> _settings;
    std::vector<Engine::Ref<Engine::SceneObject>> _stops;
    std::vector<Wave> _waves;

    static void Describe(Engine::ClassInfo<FuzzMover, Engine::Behaviour>& c) {
        c.Name("FuzzMover");
        c.Field("_speed", &FuzzMover::_speed)
            .Field("_count", &FuzzMover::_count)
            .Field("_label", &FuzzMover::_label)
            .Field("_offset", &FuzzMover::_offset)
            .Field("_tint", &FuzzMover::_tint)
            .Field("_target", &FuzzMover::_target)
            .Field("_partner", &FuzzMover::_partner)
            .Field("_home", &FuzzMover::_home)
            .Field("_settings", &FuzzMover::_settings)
            .Field("_stops", &FuzzMover::_stops)
            .Field("_waves", &FuzzMover::_waves);
    }
};

struct Setup {
    Setup()
        : quiet([](const Log::Entry&) {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-fuzz-assets-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so root can only be taken
        // from the pattern afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root = pattern;
        Engine::Assets::SetRoot(root);
        Engine::Register<FuzzMover, FuzzSettings>();
    }
    ~Setup() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    Log::ScopedSink quiet;
    std::filesystem::path root;
    // Built before the constructor's body runs and kept for all inputs; as the only world made
    // here, it is the one SceneObject::Create acts on.
    Engine::World world;
};

// Destroys at once instead of queueing for the end of a frame; this runs between frames, as
// DestroyImmediate needs.
void DestroyAll(Engine::World& world, const std::vector<Engine::SceneObject*>& roots) {
    for (Engine::SceneObject* root : roots) {
        world.DestroyImmediate(root);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const std::filesystem::path file = setup.root / "Fuzz.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // Every input uses the name "Fuzz", so an asset kept from the previous one could be returned
    // instead of the new bytes.
    Engine::Assets::UnloadAll();
    if (const auto loaded = Engine::Assets::Load<Engine::Template>("Fuzz")) {
        if (Engine::SceneObject* copy = Engine::Instantiate(*loaded)) {
            DestroyAll(setup.world, {copy});
        }
    }
    Engine::Assets::UnloadAll();

    const auto roots =
        Engine::LoadSceneFile(file, [](std::string name) { return Engine::SceneObject::Create(name); });
    if (roots) {
        DestroyAll(setup.world, *roots);
    }
    // Runs a whole frame, so that posted work and deferred destruction left by this input do not
    // wait for the next.
    setup.world.Step(0.02f);
    return 0;
}
