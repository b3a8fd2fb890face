#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Mesh.h"

#include <string>
#include <vector>

namespace Content {

// A glTF 2.0 model written from the engine's data: one buffer (embedded, or a file beside the model's),
// meshes of one triangle list
// each (positions, normals, RGBA colours), materials of a base colour, a node tree and animations of
// linear or step keys (their loop flag in the animation's extras, {"loop": true}). glTF's space is the
// engine's mirrored along x and its triangles wind the other way round, so each value is mirrored on
// the way out as the engine's loader mirrors it on the way in: loading the file gives the same data.
class GltfFile {
public:
    struct Node {
        std::string name{};
        Engine::Vector3 position{0.0f};
        Engine::Quaternion rotation{};
        Engine::Vector3 scale{1.0f};
        int mesh = -1;
        std::vector<int> children{};
    };

    int AddMaterial(const std::string& name, const Engine::Color& color);
    // The mesh's first sub-mesh, drawn with the material.
    int AddMesh(const Engine::Mesh& mesh, int material);
    // A node of the tree; roots are the nodes no other node names as a child.
    int AddNode(Node node);
    Node& node(int index) { return _nodes[static_cast<std::size_t>(index)]; }
    // The clip's tracks name nodes by their paths from the roots ("Hips/Torso/ArmL"); throws
    // std::invalid_argument naming a path no node has.
    void AddAnimation(const Engine::AnimationClip& clip);

    // The file's text, the buffer embedded in it.
    std::string Write() const;
    // The file's text naming its buffer as the file bufferFile beside it, which holds buffer(): a reader
    // loads those bytes as they are instead of decoding them from text.
    std::string Write(const std::string& bufferFile) const;
    const std::vector<unsigned char>& buffer() const { return _buffer; }

private:
    int Accessor(const std::vector<float>& values, int components, bool withBounds);
    int IndexAccessor(const std::vector<std::uint32_t>& indices);
    int NodeOfPath(const std::string& path) const;
    std::string WriteNaming(const std::string& bufferUri) const;

    struct AccessorRecord {
        std::size_t view;
        std::size_t count;
        int componentType;
        std::string type;
        std::vector<float> min{};
        std::vector<float> max{};
    };
    struct ViewRecord {
        std::size_t offset;
        std::size_t length;
        int target;
    };
    struct PrimitiveRecord {
        std::string name;
        int positions;
        int normals;
        int colors;
        int indices;
        int material;
    };
    struct MaterialRecord {
        std::string name;
        Engine::Color color;
    };
    struct ChannelRecord {
        int node;
        std::string path;
        int input;
        int output;
        bool step;
    };
    struct AnimationRecord {
        std::string name;
        bool loop;
        std::vector<ChannelRecord> channels{};
    };

    std::vector<unsigned char> _buffer;
    std::vector<ViewRecord> _views;
    std::vector<AccessorRecord> _accessors;
    std::vector<MaterialRecord> _materials;
    std::vector<PrimitiveRecord> _meshes;
    std::vector<Node> _nodes;
    std::vector<AnimationRecord> _animations;
};

// RFC 4648 base64 of the bytes.
std::string Base64(const std::vector<unsigned char>& bytes);

} // namespace Content
