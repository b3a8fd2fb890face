/*
 * Collects meshes, materials, nodes and animations as glTF records and writes them out as JSON.
 * Numeric data is appended to one byte buffer through Accessor and IndexAccessor, each call adding
 * one view and one accessor. The Add methods that return a value return an index into a list that
 * only grows, and the records refer to one another by these indices, which become the array
 * positions in the file. Nodes and their child lists must be complete before AddAnimation, since
 * it looks up track paths in the tree at once. Both Write methods share WriteNaming and differ
 * only in the URI given for the buffer.
 */
#include "content/GltfFile.h"

#include "platform/json/Json.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

namespace Content {

using Engine::Json;

namespace {

// The codes glTF uses for component types and buffer view targets, the same numbers as OpenGL's.
constexpr int kFloat = 5126;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

// Any count other than 1 to 3 is named as four components, so callers must not pass more than 4.
const char* TypeOf(int components) {
    switch (components) {
    case 1:
        return "SCALAR";
    case 2:
        return "VEC2";
    case 3:
        return "VEC3";
    default:
        return "VEC4";
    }
}

Json Numbers(const std::vector<float>& values) {
    Json list = Json::MakeArray();
    for (const float value : values) {
        list.PushBack(Json(value));
    }
    return list;
}

} // namespace

// Packs three bytes into 24 bits and cuts these into four 6-bit digits; missing bytes count as
// zero and their digits become '='. The two bytes 0x4D 0x61 make 0x4D6100, digits 19, 22 and 4, so
// the text is "TWE=".
std::string Base64(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t chunk = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                    (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0u) |
                                    (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0u);
        text += digits[(chunk >> 18) & 63];
        text += digits[(chunk >> 12) & 63];
        text += left > 1 ? digits[(chunk >> 6) & 63] : '=';
        text += left > 2 ? digits[chunk & 63] : '=';
    }
    return text;
}

int GltfFile::AddMaterial(const std::string& name, const Engine::Color& color) {
    _materials.push_back({name, color});
    return static_cast<int>(_materials.size()) - 1;
}

// Copies the geometry into the buffer, mirrored along x, so the mesh need not outlive the call.
// The material is an index from AddMaterial; a negative one leaves the primitive without a
// material.
int GltfFile::AddMesh(const Engine::Mesh& mesh, int material) {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> colors;
    for (const Engine::Vector3& vertex : mesh.vertices()) {
        positions.insert(positions.end(), {-vertex.x, vertex.y, vertex.z});
    }
    for (const Engine::Vector3& normal : mesh.normals()) {
        normals.insert(normals.end(), {-normal.x, normal.y, normal.z});
    }
    for (const Engine::Color& color : mesh.colors()) {
        colors.insert(colors.end(), {color.r, color.g, color.b, color.a});
    }
    // Mirrored, a triangle faces the other way unless two of its corners swap.
    const std::vector<int>& triangles = mesh.GetTriangles(0);
    std::vector<std::uint32_t> indices;
    indices.reserve(triangles.size());
    // Corners 0, 1, 2 go out as 0, 2, 1. Indices left over after the last whole triangle are
    // dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        indices.insert(indices.end(), {static_cast<std::uint32_t>(triangles[i]),
                                       static_cast<std::uint32_t>(triangles[i + 2]),
                                       static_cast<std::uint32_t>(triangles[i + 1])});
    }
    // The -1 entries mean that the mesh has no normals or colours until set below. A braced list
    // is evaluated left to right, so positions always enter the buffer before indices and the
    // bytes keep the same order. Only positions ask for bounds, which glTF requires of them.
    PrimitiveRecord record{mesh.name(), Accessor(positions, 3, true), -1,
                           -1,          IndexAccessor(indices),       material};
    if (!normals.empty()) {
        record.normals = Accessor(normals, 3, false);
    }
    if (!colors.empty()) {
        record.colors = Accessor(colors, 4, false);
    }
    _meshes.push_back(std::move(record));
    return static_cast<int>(_meshes.size()) - 1;
}

// Adding a node may move the others in memory, so a reference taken from node() must not be used
// after this. Child indices are stored as given.
int GltfFile::AddNode(Node node) {
    _nodes.push_back(std::move(node));
    return static_cast<int>(_nodes.size()) - 1;
}

// Makes one channel per track, with an accessor for its key times and one for its values. Values
// are mirrored exactly as WriteNaming mirrors the nodes' own transforms, or a part would jump away
// from its rest pose when the clip plays.
void GltfFile::AddAnimation(const Engine::AnimationClip& clip) {
    AnimationRecord record{clip.name(), clip.loop()};
    for (const Engine::AnimationTrack& track : clip.tracks()) {
        std::vector<float> values;
        int components = 3;
        const char* path = "translation";
        for (const Engine::Vector4& value : track.values) {
            switch (track.property) {
            case Engine::AnimatedProperty::LocalPosition:
                values.insert(values.end(), {-value.x, value.y, value.z});
                break;
            case Engine::AnimatedProperty::LocalRotation:
                // Mirroring along x keeps a turn about the x axis and reverses turns about y and
                // z, hence the two changed signs.
                values.insert(values.end(), {value.x, -value.y, -value.z, value.w});
                components = 4;
                path = "rotation";
                break;
            case Engine::AnimatedProperty::LocalScale:
                // A scale has no side, so mirroring leaves it alone.
                values.insert(values.end(), {value.x, value.y, value.z});
                path = "scale";
                break;
            }
        }
        // Key times need bounds as well: glTF requires min and max on an animation's input.
        const int input = Accessor(track.times, 1, true);
        const int output = Accessor(values, components, false);
        record.channels.push_back({NodeOfPath(track.path), path, input, output,
                                   track.interpolation == Engine::KeyInterpolation::Step});
    }
    _animations.push_back(std::move(record));
}

// Walks the path one name at a time, starting from the roots and going down into the children of
// each match. For "Hips/Torso" it looks for "Hips" among the roots, then for "Torso" among the
// children of that node.
int GltfFile::NodeOfPath(const std::string& path) const {
    // Roots are not marked as such: they are the nodes left over once every listed child is known.
    std::set<int> children;
    for (const Node& node : _nodes) {
        children.insert(node.children.begin(), node.children.end());
    }
    std::vector<int> level;
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
        if (!children.contains(i)) {
            level.push_back(i);
        }
    }
    int found = -1;
    std::size_t start = 0;
    // The comparison includes the end, so a path ending in a slash still looks up an empty last
    // name, and an empty path looks for a root with an empty name.
    while (start <= path.size()) {
        // With no slash left, find gives npos and the minimum turns it into the path's end; start
        // then becomes size + 1, which ends the loop.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        found = -1;
        for (const int index : level) {
            if (_nodes[static_cast<std::size_t>(index)].name == name) {
                // Among siblings of the same name the first in the list wins, so names should
                // differ within one parent.
                found = index;
                break;
            }
        }
        if (found < 0) {
            throw std::invalid_argument("no node has the path \"" + path + "\"");
        }
        level = _nodes[static_cast<std::size_t>(found)].children;
        start = slash + 1;
    }
    return found;
}

// Appends the floats to the buffer under a view of their own and returns the new accessor's index.
// Everything stored is four bytes wide, here and in IndexAccessor, so each offset is a multiple of
// four, as glTF's alignment rule demands.
int GltfFile::Accessor(const std::vector<float>& values, int components, bool withBounds) {
    const std::size_t offset = _buffer.size();
    _buffer.resize(offset + values.size() * sizeof(float));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!values.empty()) {
        std::memcpy(_buffer.data() + offset, values.data(), values.size() * sizeof(float));
    }
    // Single floats are key times, not vertex data; their target stays 0 and WriteNaming then
    // leaves it out.
    _views.push_back({offset, values.size() * sizeof(float), components == 1 ? 0 : kArrayBuffer});
    // Counts elements, not floats: 24 floats of 3 components are 8 vertices. The view is the one
    // just added.
    AccessorRecord record{_views.size() - 1, values.size() / static_cast<std::size_t>(components), kFloat,
                          TypeOf(components)};
    if (withBounds && !values.empty()) {
        // Starts from the first element, so the bounds are right for values that are all negative
        // or all positive.
        record.min.assign(values.begin(), values.begin() + components);
        record.max = record.min;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The component the float belongs to: with 3 components, float 7 is component 1, the y
            // of the third element.
            const std::size_t c = i % static_cast<std::size_t>(components);
            record.min[c] = std::min(record.min[c], values[i]);
            record.max[c] = std::max(record.max[c], values[i]);
        }
    }
    _accessors.push_back(std::move(record));
    return static_cast<int>(_accessors.size()) - 1;
}

// The counterpart of Accessor for 32-bit indices. The record's bounds stay empty, so none are
// written.
int GltfFile::IndexAccessor(const std::vector<std::uint32_t>& indices) {
    const std::size_t offset = _buffer.size();
    _buffer.resize(offset + indices.size() * sizeof(std::uint32_t));
    if (!indices.empty()) {
        std::memcpy(_buffer.data() + offset, indices.data(), indices.size() * sizeof(std::uint32_t));
    }
    _views.push_back({offset, indices.size() * sizeof(std::uint32_t), kElementArrayBuffer});
    _accessors.push_back({_views.size() - 1, indices.size(), kUnsignedInt, "SCALAR"});
    return static_cast<int>(_accessors.size()) - 1;
}

std::string GltfFile::Write() const {
    // The data URI makes the file self-contained, at the price of about a third more bytes for the
    // buffer.
    return WriteNaming("data:application/octet-stream;base64," + Base64(_buffer));
}

std::string GltfFile::Write(const std::string& bufferFile) const {
    return WriteNaming(bufferFile);
}

// Builds the whole document from the records without changing them, so one model can be written in
// either form, or repeatedly. Lists are written in stored order; reordering or skipping an entry
// would break the indices that point to it.
std::string GltfFile::WriteNaming(const std::string& bufferUri) const {
    Json model = Json::MakeObject();
    Json asset = Json::MakeObject();
    asset["version"] = Json("2.0");
    asset["generator"] = Json("raft_content");
    model["asset"] = std::move(asset);

    // The same rule for roots as in NodeOfPath, so the scene starts at the nodes where track paths
    // start.
    std::set<int> children;
    for (const Node& node : _nodes) {
        children.insert(node.children.begin(), node.children.end());
    }
    Json roots = Json::MakeArray();
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
        if (!children.contains(i)) {
            roots.PushBack(Json(i));
        }
    }
    Json scene = Json::MakeObject();
    scene["nodes"] = std::move(roots);
    model["scene"] = Json(0);
    model["scenes"] = Json::MakeArray({std::move(scene)});

    Json nodes = Json::MakeArray();
    for (const Node& node : _nodes) {
        Json entry = Json::MakeObject();
        entry["name"] = Json(node.name);
        entry["translation"] = Numbers({-node.position.x, node.position.y, node.position.z});
        // The sign changes match those AddAnimation makes for rotation keys.
        entry["rotation"] =
            Numbers({node.rotation.x(), -node.rotation.y(), -node.rotation.z(), node.rotation.w()});
        entry["scale"] = Numbers({node.scale.x, node.scale.y, node.scale.z});
        // A node without a mesh, such as a joint, holds -1, which is no valid glTF index and so is
        // not written.
        if (node.mesh >= 0) {
            entry["mesh"] = Json(node.mesh);
        }
        if (!node.children.empty()) {
            Json list = Json::MakeArray();
            for (const int child : node.children) {
                list.PushBack(Json(child));
            }
            entry["children"] = std::move(list);
        }
        nodes.PushBack(std::move(entry));
    }
    model["nodes"] = std::move(nodes);

    // A glTF array must not be empty, so without materials the key is left out; meshes and
    // animations are treated likewise.
    if (!_materials.empty()) {
        Json materials = Json::MakeArray();
        for (const MaterialRecord& material : _materials) {
            Json pbr = Json::MakeObject();
            pbr["baseColorFactor"] =
                Numbers({material.color.r, material.color.g, material.color.b, material.color.a});
            // Written out because a missing metallicFactor means 1, which would make the surface
            // fully metallic.
            pbr["metallicFactor"] = Json(0.0);
            pbr["roughnessFactor"] = Json(1.0);
            Json entry = Json::MakeObject();
            entry["name"] = Json(material.name);
            entry["pbrMetallicRoughness"] = std::move(pbr);
            materials.PushBack(std::move(entry));
        }
        model["materials"] = std::move(materials);
    }
    if (!_meshes.empty()) {
        Json meshes = Json::MakeArray();
        for (const PrimitiveRecord& mesh : _meshes) {
            Json attributes = Json::MakeObject();
            attributes["POSITION"] = Json(mesh.positions);
            // Optional attributes appear only if AddMesh stored an accessor for them.
            if (mesh.normals >= 0) {
                attributes["NORMAL"] = Json(mesh.normals);
            }
            if (mesh.colors >= 0) {
                attributes["COLOR_0"] = Json(mesh.colors);
            }
            Json primitive = Json::MakeObject();
            primitive["attributes"] = std::move(attributes);
            primitive["indices"] = Json(mesh.indices);
            if (mesh.material >= 0) {
                primitive["material"] = Json(mesh.material);
            }
            Json entry = Json::MakeObject();
            entry["name"] = Json(mesh.name);
            entry["primitives"] = Json::MakeArray({std::move(primitive)});
            meshes.PushBack(std::move(entry));
        }
        model["meshes"] = std::move(meshes);
    }
    if (!_animations.empty()) {
        Json animations = Json::MakeArray();
        for (const AnimationRecord& animation : _animations) {
            Json samplers = Json::MakeArray();
            Json channels = Json::MakeArray();
            for (std::size_t c = 0; c < animation.channels.size(); ++c) {
                const ChannelRecord& channel = animation.channels[c];
                // Each channel gets a sampler of its own at the same position, which is why the
                // loop counter serves as the sampler's index below.
                Json sampler = Json::MakeObject();
                sampler["input"] = Json(channel.input);
                sampler["output"] = Json(channel.output);
                sampler["interpolation"] = Json(channel.step ? "STEP" : "LINEAR");
                samplers.PushBack(std::move(sampler));
                Json target = Json::MakeObject();
                target["node"] = Json(channel.node);
                target["path"] = Json(channel.path);
                Json entry = Json::MakeObject();
                entry["sampler"] = Json(c);
                entry["target"] = std::move(target);
                channels.PushBack(std::move(entry));
            }
            // glTF itself has no notion of a looping animation; extras is its place for an
            // application's own data.
            Json extras = Json::MakeObject();
            extras["loop"] = Json(animation.loop);
            Json entry = Json::MakeObject();
            entry["name"] = Json(animation.name);
            entry["samplers"] = std::move(samplers);
            entry["channels"] = std::move(channels);
            entry["extras"] = std::move(extras);
            animations.PushBack(std::move(entry));
        }
        model["animations"] = std::move(animations);
    }

    Json accessors = Json::MakeArray();
    for (const AccessorRecord& record : _accessors) {
        Json entry = Json::MakeObject();
        entry["bufferView"] = Json(record.view);
        entry["componentType"] = Json(record.componentType);
        entry["count"] = Json(record.count);
        entry["type"] = Json(record.type);
        // The bounds are filled together or not at all, so testing one is enough.
        if (!record.min.empty()) {
            entry["min"] = Numbers(record.min);
            entry["max"] = Numbers(record.max);
        }
        accessors.PushBack(std::move(entry));
    }
    model["accessors"] = std::move(accessors);
    Json views = Json::MakeArray();
    for (const ViewRecord& view : _views) {
        Json entry = Json::MakeObject();
        // There is a single buffer, so each view names buffer 0.
        entry["buffer"] = Json(0);
        entry["byteOffset"] = Json(view.offset);
        entry["byteLength"] = Json(view.length);
        if (view.target != 0) {
            entry["target"] = Json(view.target);
        }
        views.PushBack(std::move(entry));
    }
    model["bufferViews"] = std::move(views);
    Json buffer = Json::MakeObject();
    // The size in raw bytes, also when the URI holds the longer base64 text.
    buffer["byteLength"] = Json(_buffer.size());
    buffer["uri"] = Json(bufferUri);
    model["buffers"] = Json::MakeArray({std::move(buffer)});
    return model.Dump() + "\n";
}

} // namespace Content
