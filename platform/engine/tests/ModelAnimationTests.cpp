/*
 * Checks that animation clips and vertex colours come through a glTF file unchanged. The fixture
 * builds two clips in code, GltfWriter turns them into JSON and a float buffer in the Models
 * folder, and the tests load the parts back by "file#name" and compare them with the originals.
 * The failure cases take the same path, but a callback spoils the JSON between building and
 * writing it. Accessors have to be added before Write, which copies the gathered tables into the
 * model.
 */
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationTypes.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/engine/tests/AssetsFolderFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationTrack;
using Engine::AssetRef;
using Engine::KeyInterpolation;
using Engine::Vector4;
using nlohmann::json;

// Writes a rig (Hips with ArmL and Head below it) and clips made in code as a glTF file with its
// buffer beside it, mirrored along x into glTF's space as the loader mirrors it back.
class GltfWriter {
public:
    // Gives each track one sampler and one channel, in track order, so sampler 1 and channel 1 of
    // an animation belong to its second track. The tests that spoil a clip rely on this, and on
    // the animations keeping the order of the clips passed in.
    json Model(const std::vector<const AnimationClip*>& clips) {
        // The children 1 and 2 are positions in this same node list, and NodeOf repeats that
        // order, so the two change together. json::array is spelled out where nlohmann could
        // otherwise take a braced list of name and value pairs for an object.
        json model = {{"asset", {{"version", "2.0"}}},
                      {"scene", 0},
                      {"scenes", json::array({{{"nodes", {0}}}})},
                      {"nodes", json::array({{{"name", "Hips"}, {"children", {1, 2}}},
                                             {{"name", "ArmL"}, {"translation", {0.2, 0.5, 0}}},
                                             {{"name", "Head"}}})}};
        json animations = json::array();
        for (const AnimationClip* clip : clips) {
            // glTF animations have no loop setting, so the flag travels in extras. The length is
            // not written at all: the reader can only get it from the key times.
            json animation = {{"name", clip->name()}, {"extras", {{"loop", clip->loop()}}}};
            for (const AnimationTrack& track : clip->tracks()) {
                std::vector<float> values;
                for (const Vector4& value : track.values) {
                    switch (track.property) {
                    case AnimatedProperty::LocalPosition:
                        // Mirroring along x flips only x: the key (0.1, 0.05, 0) is written as
                        // (-0.1, 0.05, 0). The fourth component is dropped, as glTF translations
                        // have three.
                        values.insert(values.end(), {-value.x, value.y, value.z});
                        break;
                    case AnimatedProperty::LocalRotation:
                        // A turn mirrored along x keeps x and w and flips y and z. A turn about
                        // the x axis is therefore written unchanged, while one about (0.6, 0.8, 0)
                        // is written about (0.6, -0.8, 0) with the opposite angle.
                        values.insert(values.end(), {value.x, -value.y, -value.z, value.w});
                        break;
                    case AnimatedProperty::LocalScale:
                        // Scale has no direction to mirror, so its signs stay.
                        values.insert(values.end(), {value.x, value.y, value.z});
                        break;
                    }
                }
                const bool rotation = track.property == AnimatedProperty::LocalRotation;
                const int input = Accessor(track.times, "SCALAR", track.times.size());
                // The count is in keys, not floats: three position keys are nine floats with a
                // count of 3.
                const int output = Accessor(values, rotation ? "VEC4" : "VEC3", track.values.size());
                animation["samplers"].push_back(
                    {{"input", input},
                     {"output", output},
                     {"interpolation", track.interpolation == KeyInterpolation::Step ? "STEP" : "LINEAR"}});
                const char* path = rotation                                         ? "rotation"
                                   : track.property == AnimatedProperty::LocalScale ? "scale"
                                                                                    : "translation";
                // The sampler was pushed just above, so its index is the size less one. Both lists
                // start as null, which push_back turns into arrays.
                animation["channels"].push_back({{"sampler", animation["samplers"].size() - 1},
                                                 {"target", {{"node", NodeOf(track.path)}, {"path", path}}}});
            }
            animations.push_back(animation);
        }
        model["animations"] = animations;
        return model;
    }

    // Adds a float accessor of count elements over its own buffer view.
    int Accessor(const std::vector<float>& values, const char* type, std::size_t count) {
        // Offsets are in bytes while the buffer counts floats, so each view starts on a multiple
        // of 4, as glTF asks of float data. The first track of Walk puts 3 times at byte 0 and its
        // 9 position floats at byte 12.
        const std::size_t offset = _buffer.size() * sizeof(float);
        _buffer.insert(_buffer.end(), values.begin(), values.end());
        _views.push_back(
            {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(float)}});
        // The count is written as given and not checked against the number of values, so the
        // caller has to keep the two in step.
        _accessors.push_back(
            {{"bufferView", _views.size() - 1}, {"componentType", 5126}, {"count", count}, {"type", type}});
        return static_cast<int>(_accessors.size()) - 1;
    }

    // Fills in the tables gathered so far, so an accessor added afterwards would be missing from
    // the file. The buffer takes the model's stem, rig.gltf giving rig.bin, and its uri is a bare
    // name because both files share a folder.
    void Write(json model, const std::filesystem::path& file) {
        model["accessors"] = _accessors;
        model["bufferViews"] = _views;
        const std::string bin = file.stem().string() + ".bin";
        model["buffers"] = json::array({{{"uri", bin}, {"byteLength", _buffer.size() * sizeof(float)}}});
        std::ofstream(file) << model.dump(2);
        // Binary mode keeps float bytes that look like line ends from being translated on Windows.
        // The stream is a temporary, so the file is closed by the end of the statement and can be
        // loaded at once.
        std::ofstream(file.parent_path() / bin, std::ios::binary)
            .write(reinterpret_cast<const char*>(_buffer.data()),
                   static_cast<std::streamsize>(_buffer.size() * sizeof(float)));
    }

    // Open to change, so that a test can alter an accessor after Model has made it and before
    // Write stores it.
    json& accessors() { return _accessors; }

private:
    // Any path other than the two named here counts as node 2, Head, so a track on a new node
    // needs an entry here as well as in Model.
    static int NodeOf(const std::string& path) { return path == "Hips" ? 0 : path == "Hips/ArmL" ? 1 : 2; }

    std::vector<float> _buffer;
    json _accessors = json::array();
    json _views = json::array();
};

// Packs the quaternion as x, y, z, w, the order in which Model reads a rotation key.
Vector4 Rotation(float degrees, const Engine::Vector3& axis) {
    const Engine::Quaternion q = Engine::Quaternion::AngleAxis(degrees, axis);
    return Vector4(q.x(), q.y(), q.z(), q.w());
}

class ModelAnimations : public AssetsTest::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        Engine::RegisterRenderTypes();
        Engine::RegisterAnimationTypes();
        std::filesystem::create_directories(_root / "Models");
        walk.SetName("Walk");
        // The same as the last key's time, since the file carries no length of its own. A longer
        // clip would not compare equal after reading.
        walk.SetLength(0.9f);
        walk.SetLoop(true);
        // x stays at 0.1 in every key so that a missing mirror shows: it would read back as -0.1.
        Add(walk, {"Hips",
                   AnimatedProperty::LocalPosition,
                   KeyInterpolation::Linear,
                   {0.0f, 0.45f, 0.9f},
                   {Vector4(0.1f, 0.0f, 0.0f, 0.0f), Vector4(0.1f, 0.05f, 0.0f, 0.0f),
                    Vector4(0.1f, 0.0f, 0.0f, 0.0f)}});
        // The middle key turns about an axis with a y part, as turns about x alone would look
        // right even without mirroring. The axis has length 1: 0.36 + 0.64.
        Add(walk,
            {"Hips/ArmL",
             AnimatedProperty::LocalRotation,
             KeyInterpolation::Linear,
             {0.0f, 0.45f, 0.9f},
             {Rotation(30.0f, {1, 0, 0}), Rotation(-30.0f, {0.6f, 0.8f, 0}), Rotation(30.0f, {1, 0, 0})}});
        hit.SetName("Hit");
        hit.SetLength(0.5f);
        // Covers what Walk does not: stepped keys, scale and a clip whose loop flag is left at its
        // default. The fourth component is 0 because the file holds only three and ExpectSameClip
        // compares all four.
        Add(hit, {"Hips/Head",
                  AnimatedProperty::LocalScale,
                  KeyInterpolation::Step,
                  {0.0f, 0.5f},
                  {Vector4(1.0f, 1.0f, 1.0f, 0.0f), Vector4(1.2f, 0.8f, 1.0f, 0.0f)}});
    }

    // An ASSERT leaves only the function it stands in, so a refused track fails the test but does
    // not stop SetUp.
    static void Add(AnimationClip& clip, AnimationTrack track) {
        ASSERT_TRUE(clip.AddTrack(std::move(track)));
    }

    // Writes the two clips, with a change to the file's JSON first when given.
    void WriteRig(const std::string& file, const std::function<void(json&, GltfWriter&)>& change = {}) {
        GltfWriter writer;
        json model = writer.Model({&walk, &hit});
        // Runs once Model has made its accessors and before Write stores them, so a change can
        // edit the JSON, edit an accessor or add a new one.
        if (change) {
            change(model, writer);
        }
        writer.Write(std::move(model), _root / "Models" / file);
    }

    AnimationClip walk;
    AnimationClip hit;
};

// Pairs tracks by position, so their order has to survive too. The size checks are ASSERTs because
// the loops below index both sides.
void ExpectSameClip(const AnimationClip& expected, const AnimationClip& actual) {
    EXPECT_FLOAT_EQ(actual.length(), expected.length());
    EXPECT_EQ(actual.loop(), expected.loop());
    ASSERT_EQ(actual.tracks().size(), expected.tracks().size());
    for (std::size_t t = 0; t < expected.tracks().size(); ++t) {
        const AnimationTrack& want = expected.tracks()[t];
        const AnimationTrack& got = actual.tracks()[t];
        SCOPED_TRACE(want.path);
        EXPECT_EQ(got.path, want.path);
        EXPECT_EQ(got.property, want.property);
        EXPECT_EQ(got.interpolation, want.interpolation);
        // Times have to match exactly, as they are stored as raw floats; values are allowed a
        // difference of 1e-6.
        EXPECT_EQ(got.times, want.times);
        ASSERT_EQ(got.values.size(), want.values.size());
        for (std::size_t key = 0; key < want.values.size(); ++key) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(got.values[key][c], want.values[key][c], 1e-6f) << "key " << key;
            }
        }
    }
}

TEST_F(ModelAnimations, ClipsReadBackKeyForKeyAndPlayOnTheModelsNodes) {
    WriteRig("rig.gltf");
    Log::Capture log;
    const AssetRef<AnimationClip> readWalk = Engine::Assets::Load<AnimationClip>("Models/rig.gltf#Walk");
    const AssetRef<AnimationClip> readHit = Engine::Assets::Load<AnimationClip>("Models/rig.gltf#Hit");
    ASSERT_NE(readWalk, nullptr);
    ASSERT_NE(readHit, nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    EXPECT_EQ(readWalk->assetPath(), "Models/rig.gltf#Walk");
    ExpectSameClip(walk, *readWalk);
    ExpectSameClip(hit, *readHit);

    // An authored graph playing the model's clip on an instance of the model.
    WriteFile("Castaway", R"({"type": "AnimatorGraph", "fields": {
        "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Models/rig.gltf#Walk"}]}]}})");
    Engine::SceneObject* rig =
        Engine::Instantiate(*Engine::Assets::Load<Engine::Template>("Models/rig.gltf"));
    ASSERT_NE(rig, nullptr);
    auto* animator = rig->AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorGraph>("Castaway"));
    // The steps add up to 0.225, halfway between the keys at 0 and 0.45, so the arm has to be
    // interpolated and not merely set to a key.
    _world.Step(0.1f);
    _world.Step(0.125f);
    const Engine::Transform* arm = rig->transform()->Find("Hips/ArmL");
    // Track 1 is the arm's rotation, the second one added to Walk in SetUp.
    const Engine::Quaternion expected = readWalk->SampleRotation(1, 0.225f);
    EXPECT_LT(Engine::Quaternion::Angle(expected, arm->localRotation()), 0.01f);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

// Each case spoils only animation 0, Walk, so Hit in the same file shows that one bad clip does
// not take the others with it.
TEST_F(ModelAnimations, BadClipsAreNamedAndLeftOutTheOthersKept) {
    struct Case {
        const char* name;
        std::function<void(json&, GltfWriter&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"cubic",
         [](json& m, GltfWriter&) { m["animations"][0]["samplers"][0]["interpolation"] = "CUBICSPLINE"; },
         "has CUBICSPLINE keys, which are not read"},
        {"morph",
         [](json& m, GltfWriter&) { m["animations"][0]["channels"][1]["target"]["path"] = "weights"; },
         "animates morph weights"},
        {"counts",
         [](json& m, GltfWriter& w) {
             // Goes from the second sampler to its output accessor and lowers that count from 3 to
             // 2, leaving three times for two values.
             w.accessors()[m["animations"][0]["samplers"][1]["output"].get<std::size_t>()]["count"] = 2;
         },
         "its channel 1 has 3 times but 2 values"},
        {"unordered",
         [](json& m, GltfWriter& w) {
             // Still three times, to match the three values, so that only the order is wrong: 0.25
             // follows 0.5.
             m["animations"][0]["samplers"][0]["input"] = w.Accessor({0.0f, 0.5f, 0.25f}, "SCALAR", 3);
         },
         "does not come after the key before it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".gltf";
        WriteRig(file, c.change);
        // A new capture for each case, so that an error from an earlier one cannot satisfy the
        // checks.
        Log::Capture log;
        const std::string path = "Models/" + file;
        EXPECT_EQ(Engine::Assets::Load<AnimationClip>(path + "#Walk"), nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::Error,
                                 (_root / path).string() + "\": the animation \"Walk\" is left out"));
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.reason));
        EXPECT_NE(Engine::Assets::Load<AnimationClip>(path + "#Hit"), nullptr);
    }
}

// Four-part colours keep the alpha they were given, even 0, and three-part colours get an alpha of
// 1.
TEST_F(ModelAnimations, VertexColoursKeepTheirAlpha) {
    GltfWriter writer;
    json model = {{"asset", {{"version", "2.0"}}},
                  {"scene", 0},
                  {"scenes", json::array({{{"nodes", {0}}}})},
                  {"nodes", json::array({{{"name", "Leaf"}, {"mesh", 0}}})}};
    const int positions = writer.Accessor({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3", 3);
    const int colors = writer.Accessor({1, 0, 0, 0.0f, 0, 1, 0, 0.5f, 0, 0, 1, 1.0f}, "VEC4", 3);
    const int rgb = writer.Accessor({1, 0, 0, 0, 1, 0, 0, 0, 1}, "VEC3", 3);
    // Both meshes share one position accessor. Only Sway hangs on a node; Plain is still found by
    // its name.
    model["meshes"] =
        json::array({{{"name", "Sway"},
                      {"primitives", {{{"attributes", {{"POSITION", positions}, {"COLOR_0", colors}}}}}}},
                     {{"name", "Plain"},
                      {"primitives", {{{"attributes", {{"POSITION", positions}, {"COLOR_0", rgb}}}}}}}});
    writer.Write(model, _root / "Models" / "leaf.gltf");
    const AssetRef<Engine::Mesh> sway = Engine::Assets::Load<Engine::Mesh>("Models/leaf.gltf#Sway");
    const AssetRef<Engine::Mesh> plain = Engine::Assets::Load<Engine::Mesh>("Models/leaf.gltf#Plain");
    ASSERT_NE(sway, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(sway->colors().size(), 3u);
    EXPECT_EQ(sway->colors()[0], Engine::Color(1, 0, 0, 0.0f));
    EXPECT_EQ(sway->colors()[1], Engine::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(sway->colors()[2], Engine::Color(0, 0, 1, 1.0f));
    ASSERT_EQ(plain->colors().size(), 3u);
    EXPECT_EQ(plain->colors()[1], Engine::Color(0, 1, 0, 1.0f));
}

} // namespace
