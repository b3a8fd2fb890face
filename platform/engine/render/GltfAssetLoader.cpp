/*
 * Turns a glTF model, text or binary, into a template: a JSON tree of objects whose components
 * name the meshes and materials that the template owns. Load reads the file into memory and lets
 * the parser work on it, with callbacks that confine its file access to the model's folder.
 * ModelReader then converts images, materials, meshes, animations and nodes in that order, since
 * the later steps look up earlier results by index. Everything is mirrored along x on the way, so
 * positions, normals, rotations, animation keys and triangle winding must all keep to the same
 * mirroring.
 */
#include "platform/engine/render/GltfAssetLoader.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// A model's template with the meshes, materials and images it owns.
class ModelTemplate : public Template {
public:
    // Starts as an empty object; SetTree puts the real tree in once the parts it names exist.
    explicit ModelTemplate(std::string file)
        : Template(Json::MakeObject(), std::move(file)) {}

    // A plain search by name, giving null when there is no such part. Names are unique only
    // because Adopt makes them so.
    Asset* FindPart(std::string_view name) override {
        for (const auto& part : parts) {
            if (part->name() == name) {
                return part.get();
            }
        }
        return nullptr;
    }

    void SetTree(Json root) { ReplaceRoot(std::move(root)); }

    // Gives the part a name no other part has, and makes it a part of this template.
    template <typename T>
    T* Adopt(std::unique_ptr<T> part, const std::string& wanted) {
        // The kinds of part share one set of names. Materials are adopted before meshes, so when
        // both are called "Body" the material keeps the name and the mesh becomes "Body_1".
        // Changing the order of reading would change these names, and with them the names parts
        // are found by.
        std::string name = wanted;
        for (int n = 1; FindPart(name) != nullptr; ++n) {
            name = wanted + "_" + std::to_string(n);
        }
        part->SetName(name);
        part->MakePartOf(*this, name);
        // The plain pointer is taken before the ownership moves into the list, and stays valid as
        // the list grows, because only the owning pointers are moved.
        T* adopted = part.get();
        parts.push_back(std::move(part));
        return adopted;
    }

    // Owns the parts; the pointers that Adopt hands out last as long as this template.
    std::vector<std::unique_ptr<Asset>> parts;
};

// The file system as the parser sees it: only files inside the model's folder can be read.
struct FolderGuard {
    // Must already be normalised, as Load does, because paths are compared with it by their text.
    fs::path folder;
    std::vector<std::string> refused;

    bool Inside(const std::string& path) const {
        // With the folder "a/models", the path "a/models/x/../../b.bin" becomes "a/b.bin", which
        // is "../b.bin" from the folder and so outside. The relative path is empty when the two
        // cannot be compared, such as an absolute one with a relative one, and that counts as
        // outside too.
        const fs::path relative = fs::path(path).lexically_normal().lexically_relative(folder);
        return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
    }
};

// The file's bytes, read a block at a time into room made for its size (the size is only a hint:
// the file may change meanwhile). False, with nothing read, for a file larger than any authored file.
bool ReadAll(const fs::path& file, std::istream& in, std::vector<unsigned char>& out) {
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(file, unknown);
    if (!unknown && size > maxAuthoredFileSize) {
        return false;
    }
    if (!unknown) {
        out.reserve(out.size() + static_cast<std::size_t>(size));
    }
    // New bytes go after what the vector already holds, so the limit counts from here, and a
    // refusal cuts back to here.
    const std::size_t start = out.size();
    char block[1 << 16];
    // The last block is usually short: read then reports failure although gcount is above 0, and
    // its bytes still count. A file of 70000 bytes comes as 65536 and then 4464, and the next try
    // reads nothing and ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        // Checked before the block is added, because the size asked for above may be unknown or
        // out of date.
        if (out.size() - start + static_cast<std::size_t>(in.gcount()) > maxAuthoredFileSize) {
            out.resize(start);
            return false;
        }
        out.insert(out.end(), block, block + in.gcount());
    }
    return true;
}

std::string TooLarge(const fs::path& file) {
    return Log::Format("the file \"{0}\" is larger than {1} bytes", file.string(), maxAuthoredFileSize);
}

bool FileExists(const std::string& path, void* user) {
    const auto* guard = static_cast<FolderGuard*>(user);
    std::error_code ignored;
    // A file outside is reported as there, so that reading it is refused by name.
    return !guard->Inside(path) || fs::is_regular_file(path, ignored);
}

// The path stays as it is, with no variables expanded, so the path that is checked is the path
// that is opened.
std::string ExpandFilePath(const std::string& path, void*) {
    return path;
}

// Reads a buffer file that the model names. Reasons for a failure are added to the parser's error
// text, which Load logs when the parse fails.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* user) {
    auto* guard = static_cast<FolderGuard*>(user);
    if (!guard->Inside(path)) {
        guard->refused.push_back(path);
        *error += "the file \"" + path + "\" is outside the model's folder\n";
        return false;
    }
    std::error_code unknown;
    std::ifstream in(path, std::ios::binary);
    if (!fs::is_regular_file(path, unknown) || !in) {
        *error += "the file \"" + path + "\" cannot be read\n";
        return false;
    }
    // ReadAll appends, so anything the parser left in the vector has to go first.
    out->clear();
    if (!ReadAll(path, in, *out)) {
        *error += TooLarge(path) + "\n";
        return false;
    }
    return true;
}

// The parser's set of callbacks has a place for writing; this fills it and refuses each call.
bool WriteWholeFile(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    *error += "models are never written";
    return false;
}

// Keeps an embedded image's encoded bytes for the loader to decode.
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
    // The bytes are copied because the parser's memory is only lent for the call. Marking the
    // image as_is tells the parser that it holds encoded data and not pixels; ReadImages decodes
    // it later.
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

// The bytes of an accessor's elements, checked against its view and buffer: the start of each element
// and the element size.
struct AccessorView {
    // Points into the model's own buffer, so a view may be used only while the parsed model lives
    // and is not changed.
    const unsigned char* start = nullptr;
    // Bytes from one element's start to the next; larger than an element when several attributes
    // are interleaved.
    std::size_t stride = 0;
    std::size_t count = 0;
    int components = 0;
    int componentType = 0;
    // Whether integers stand for fractions, so that an unsigned byte of 255 reads as 1.0.
    bool normalized = false;
};

// Follows the chain from accessor to buffer view to buffer, checking each index before using it,
// and fills the view only when all of it holds. On failure it returns false with the reason in
// error and leaves the view as it was.
bool ViewOf(const tinygltf::Model& model, int index, AccessorView& view, std::string& error) {
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) {
        error = "the accessor " + std::to_string(index) + " does not exist";
        return false;
    }
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    // A sparse accessor keeps replacement values elsewhere; reading only its base data would give
    // wrong values without notice.
    if (accessor.sparse.isSparse) {
        error = "the accessor " + std::to_string(index) + " is sparse, which is not read";
        return false;
    }
    if (accessor.bufferView < 0 ||
        static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size()) {
        error = "the accessor " + std::to_string(index) + " names the missing buffer view " +
                std::to_string(accessor.bufferView);
        return false;
    }
    const tinygltf::BufferView& bufferView = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (bufferView.buffer < 0 || static_cast<std::size_t>(bufferView.buffer) >= model.buffers.size()) {
        error = "the buffer view " + std::to_string(accessor.bufferView) + " names the missing buffer " +
                std::to_string(bufferView.buffer);
        return false;
    }
    const std::vector<unsigned char>& buffer =
        model.buffers[static_cast<std::size_t>(bufferView.buffer)].data;
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (components <= 0 || componentSize <= 0) {
        error = "the accessor " + std::to_string(index) + " has an unknown type";
        return false;
    }
    const std::size_t elementSize =
        static_cast<std::size_t>(components) * static_cast<std::size_t>(componentSize);
    // A stride of 0 means that the elements are packed, so the step is the element size: 12 bytes
    // for three floats.
    const std::size_t stride = bufferView.byteStride > 0 ? bufferView.byteStride : elementSize;
    // The view ends where it says or where the buffer really ends, whichever comes first.
    const std::size_t viewEnd = std::min(buffer.size(), bufferView.byteOffset + bufferView.byteLength);
    const std::size_t first = bufferView.byteOffset + accessor.byteOffset;
    // The order of the tests matters: viewEnd - first is unsigned and would wrap if first were
    // larger. The last element needs only its own size and not a whole stride: 3 elements of 12
    // bytes with a stride of 16 end at 2 * 16 + 12 = 44. An accessor without elements needs no
    // bytes.
    if (accessor.count > 0 && (first > viewEnd || (accessor.count - 1) > (viewEnd - first) / stride ||
                               first + (accessor.count - 1) * stride + elementSize > viewEnd)) {
        error = "the accessor " + std::to_string(index) + " reaches beyond its buffer";
        return false;
    }
    view = {buffer.data() + first, stride, accessor.count, components, accessor.componentType,
            accessor.normalized};
    return true;
}

// Reads one component as a float, given an element and a component that are in range. A normalised
// integer is divided by its largest value: a byte of 51 gives 0.2, but 51 when it is not
// normalised. ReadFloats turns other component types away before they reach the default case.
float ComponentAt(const AccessorView& view, std::size_t element, int component) {
    const unsigned char* at = view.start + element * view.stride;
    switch (view.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float value = 0.0f;
        // Copied byte by byte because the data may start at an address that is not aligned for a
        // float.
        std::memcpy(&value, at + component * 4, 4);
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return static_cast<float>(at[component]) / (view.normalized ? 255.0f : 1.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value = 0;
        std::memcpy(&value, at + component * 2, 2);
        return static_cast<float>(value) / (view.normalized ? 65535.0f : 1.0f);
    }
    default:
        return 0.0f;
    }
}

// Replaces out with a packed array of wanted floats for each element, without the gaps of the
// stride. An accessor may have more components than wanted, and the extra ones are dropped; one
// with fewer is an error. Callers get the element count back by dividing the size by wanted.
bool ReadFloats(const tinygltf::Model& model, int index, int wanted, std::vector<float>& out,
                std::string& error) {
    AccessorView view;
    if (!ViewOf(model, index, view, error)) {
        return false;
    }
    if (view.components < wanted || (view.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT &&
                                     view.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                                     view.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)) {
        error = "the accessor " + std::to_string(index) + " does not hold the values expected";
        return false;
    }
    out.resize(view.count * static_cast<std::size_t>(wanted));
    for (std::size_t element = 0; element < view.count; ++element) {
        for (int component = 0; component < wanted; ++component) {
            out[element * static_cast<std::size_t>(wanted) + static_cast<std::size_t>(component)] =
                ComponentAt(view, element, component);
        }
    }
    return true;
}

// Widens indices of 8, 16 or 32 bits to 32. Whether they fit the vertices is not known here;
// BuildMesh checks that.
bool ReadIndices(const tinygltf::Model& model, int index, std::vector<std::uint32_t>& out,
                 std::string& error) {
    AccessorView view;
    if (!ViewOf(model, index, view, error)) {
        return false;
    }
    out.resize(view.count);
    for (std::size_t element = 0; element < view.count; ++element) {
        const unsigned char* at = view.start + element * view.stride;
        switch (view.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            out[element] = at[0];
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value = 0;
            std::memcpy(&value, at, 2);
            out[element] = value;
            break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            std::memcpy(&out[element], at, 4);
            break;
        default:
            error = "the index accessor " + std::to_string(index) + " does not hold unsigned integers";
            return false;
        }
    }
    return true;
}

// Converts one parsed model into the parts and the tree of a template. The lists _images and
// _meshes, and _materials, run parallel to the model's own lists, so an index in the file works on
// them directly. The reader refers to the model and the template without owning them, so both must
// outlive it.
class ModelReader {
public:
    ModelReader(const tinygltf::Model& model, ModelTemplate& target, const fs::path& file)
        : _model(model)
        , _target(target)
        , _file(file) {}

    // The order is fixed: materials look up images, meshes look up materials, and the node tree
    // writes the asset paths of adopted meshes and materials. The template's root is an extra
    // object named after the file, with the scene's roots as its children.
    void Read() {
        ReadImages();
        ReadMaterials();
        ReadMeshes();
        ReadAnimations();
        Json root = Json::MakeObject();
        root["name"] = Json(_file.stem().string());
        Json children = Json::MakeArray();
        for (const int node : RootNodes()) {
            // A fresh set for each root, since it holds only the nodes above the one being built.
            std::set<int> path;
            if (std::optional<Json> child = NodeTree(node, path)) {
                children.PushBack(std::move(*child));
            }
        }
        root["children"] = std::move(children);
        _target.SetTree(std::move(root));
    }

private:
    void Error(const std::string& what) const {
        Log::Error(Log::Format("Model \"{0}\": {1}", _file.string(), what));
    }

    // Adds exactly one entry for each image, even for one that fails, so that a texture's source
    // index still finds the right one. An embedded image that cannot be decoded becomes the
    // missing-texture picture and is adopted under its name; an image in a file of its own is
    // loaded through Assets and is not a part of this model.
    void ReadImages() {
        for (std::size_t i = 0; i < _model.images.size(); ++i) {
            const tinygltf::Image& image = _model.images[i];
            const std::string wanted = image.name.empty() ? "Image" + std::to_string(i) : image.name;
            if (!image.image.empty()) {
                auto texture = std::make_unique<Texture2D>();
                std::string error;
                if (!texture->LoadImage(image.image, &error)) {
                    Error("the image \"" + wanted + "\" cannot be decoded: " + error);
                    texture = Texture2D::MakeMissing();
                }
                _images.emplace_back(_target.Adopt(std::move(texture), wanted));
            } else if (!image.uri.empty()) {
                _images.push_back(ImageFile(image.uri));
            } else {
                _images.emplace_back();
            }
        }
    }

    // Resolves an image's path against the model's folder and then turns it into a path below the
    // assets root, which is the form that Assets::Load is given here. A model in "props" under
    // that root that names "wood.png" loads "props/wood.png". Returns null after logging when the
    // image is outside or missing.
    AssetRef<Texture2D> ImageFile(const std::string& uri) const {
        const fs::path relative = fs::path(uri).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
            Error("the image \"" + uri + "\" is outside the model's folder");
            return nullptr;
        }
        const fs::path root = fs::absolute(Assets::root()).lexically_normal();
        // The model's own folder may lie outside the assets root, so passing the first test is not
        // enough.
        const fs::path below = (_file.parent_path() / relative).lexically_normal().lexically_relative(root);
        if (below.empty() || *below.begin() == "..") {
            Error("the image \"" + uri + "\" is outside the assets folder");
            return nullptr;
        }
        AssetRef<Texture2D> texture = Assets::Load<Texture2D>(below.generic_string());
        if (texture == nullptr) {
            Error("the image \"" + uri + "\" is missing");
        }
        return texture;
    }

    // Makes one material for each in the file, so the indices agree. Taken over are the base
    // colour and its texture, the unlit extension, blending and double-sidedness.
    void ReadMaterials() {
        for (std::size_t i = 0; i < _model.materials.size(); ++i) {
            const tinygltf::Material& source = _model.materials[i];
            auto material = std::make_unique<Material>(
                source.extensions.contains("KHR_materials_unlit") ? Shader::Unlit : Shader::Lit);
            const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) {
                material->SetColor(Color(static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                         static_cast<float>(factor[2]), static_cast<float>(factor[3])));
            }
            const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
            if (texture >= 0) {
                // A material names a texture, and the texture names the image; -1 stands for a
                // texture that does not exist and leads to the error below.
                const int image = static_cast<std::size_t>(texture) < _model.textures.size()
                                      ? _model.textures[static_cast<std::size_t>(texture)].source
                                      : -1;
                if (image >= 0 && static_cast<std::size_t>(image) < _images.size()) {
                    material->SetMainTexture(_images[static_cast<std::size_t>(image)].get());
                } else {
                    Error("the material \"" + source.name + "\" names the missing texture " +
                          std::to_string(texture));
                }
            }
            // Other alpha modes leave the material's blending as it was made.
            if (source.alphaMode == "BLEND") {
                material->SetBlend(BlendMode::Alpha);
            }
            if (source.doubleSided) {
                material->SetCull(CullMode::Off);
            }
            _materials.push_back(_target.Adopt(
                std::move(material), source.name.empty() ? "Material" + std::to_string(i) : source.name));
        }
    }

    // Adds an entry for each mesh, also for one that is left out: its mesh pointer stays null, and
    // the nodes that use later meshes still find them by index.
    void ReadMeshes() {
        for (std::size_t i = 0; i < _model.meshes.size(); ++i) {
            const tinygltf::Mesh& source = _model.meshes[i];
            const std::string wanted = source.name.empty() ? "Mesh" + std::to_string(i) : source.name;
            std::string error;
            MeshPart part;
            auto mesh = std::make_unique<Mesh>();
            if (!BuildMesh(source, *mesh, part.materials, error)) {
                Error("the mesh \"" + wanted + "\" is left out: " + error);
                _meshes.push_back(std::move(part));
                continue;
            }
            part.mesh = _target.Adopt(std::move(mesh), wanted);
            _meshes.push_back(std::move(part));
        }
    }

    // Joins all primitives of a mesh into one set of vertices, with a submesh and a material slot
    // for each primitive. Returns false with the reason in error for the first thing that cannot
    // be read; the target mesh is given nothing until every primitive has passed.
    bool BuildMesh(const tinygltf::Mesh& source, Mesh& mesh, std::vector<Material*>& slots,
                   std::string& error) {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<std::vector<int>> subMeshes;
        // An attribute is used only when every primitive has it. Once one lacks it the flag stays
        // false and the values gathered so far are dropped, because the array would be shorter
        // than the positions.
        bool withNormals = true;
        bool withUv = true;
        bool withColors = true;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // A mode of -1 means that the file gives none, which stands for triangles.
            if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) {
                error = "only triangles are read";
                return false;
            }
            const auto found = primitive.attributes.find("POSITION");
            if (found == primitive.attributes.end()) {
                error = "a primitive has no positions";
                return false;
            }
            std::vector<float> values;
            if (!ReadFloats(_model, found->second, 3, values, error)) {
                return false;
            }
            // The number of vertices from earlier primitives. Indices in the file count from 0 in
            // each primitive: after one of 4 vertices, index 2 of the next becomes 6.
            const std::size_t base = positions.size();
            const std::size_t count = values.size() / 3;
            for (std::size_t v = 0; v < count; ++v) {
                // The values must be copied out here, because the same buffer is used again for
                // each attribute that follows.
                positions.emplace_back(-values[v * 3], values[v * 3 + 1], values[v * 3 + 2]);
            }
            withNormals = withNormals && Attribute(primitive, "NORMAL", 3, count, values, error);
            for (std::size_t v = 0; withNormals && v < count; ++v) {
                normals.emplace_back(-values[v * 3], values[v * 3 + 1], values[v * 3 + 2]);
            }
            withUv = withUv && Attribute(primitive, "TEXCOORD_0", 2, count, values, error);
            for (std::size_t v = 0; withUv && v < count; ++v) {
                // The file counts v from the top of the image and the engine from the bottom, so
                // 0.25 becomes 0.75.
                uv.emplace_back(values[v * 2], 1.0f - values[v * 2 + 1]);
            }
            // Colours come as RGB or RGBA; the alpha carries per-vertex weights (sway) too.
            const int colorComponents = ComponentsOf(primitive, "COLOR_0") == 4 ? 4 : 3;
            withColors = withColors && Attribute(primitive, "COLOR_0", colorComponents, count, values, error);
            for (std::size_t v = 0; withColors && v < count; ++v) {
                const float* color = &values[v * static_cast<std::size_t>(colorComponents)];
                colors.emplace_back(color[0], color[1], color[2], colorComponents == 4 ? color[3] : 1.0f);
            }
            // Attribute returns false both for a missing attribute, which is fine, and for a
            // broken one; only the error text tells them apart.
            if (!error.empty()) {
                return false;
            }
            std::vector<std::uint32_t> indices;
            if (primitive.indices >= 0) {
                if (!ReadIndices(_model, primitive.indices, indices, error)) {
                    return false;
                }
            } else {
                // Without indices the vertices are taken in order, three for each triangle.
                for (std::uint32_t v = 0; v < count; ++v) {
                    indices.push_back(v);
                }
            }
            if (indices.size() % 3 != 0) {
                error = Log::Format("a primitive has {0} indices, not a multiple of three", indices.size());
                return false;
            }
            std::vector<int>& triangles = subMeshes.emplace_back();
            for (const std::uint32_t index : indices) {
                // Compared with this primitive's own count and not the total, so that an index
                // cannot reach the vertices of another primitive.
                if (index >= count) {
                    error = Log::Format("the index {0} is outside its {1} vertices", index, count);
                    return false;
                }
                triangles.push_back(static_cast<int>(base + index));
            }
            // Mirrored, a triangle would face inwards: two of its corners swap so that it faces out
            // as the model's front faces do.
            for (std::size_t first = triangles.size() - indices.size(); first + 2 < triangles.size();
                 first += 3) {
                std::swap(triangles[first + 1], triangles[first + 2]);
            }
            const int material = primitive.material;
            // Adds a slot for every primitive, null when it has no usable material, so that slot n
            // always belongs to submesh n.
            slots.push_back(material >= 0 && static_cast<std::size_t>(material) < _materials.size()
                                ? _materials[static_cast<std::size_t>(material)]
                                : nullptr);
        }
        mesh.SetVertices(std::move(positions));
        if (withNormals) {
            mesh.SetNormals(std::move(normals));
        }
        if (withUv) {
            mesh.SetUV(std::move(uv));
        }
        if (withColors) {
            mesh.SetColors(std::move(colors));
        }
        mesh.SetSubMeshes(std::move(subMeshes));
        return true;
    }

    // Reads an optional per-vertex attribute: false without it, or with an error when it is unreadable
    // or its count differs from the positions'.
    bool Attribute(const tinygltf::Primitive& primitive, const char* name, int components, std::size_t count,
                   std::vector<float>& values, std::string& error) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) {
            return false;
        }
        if (!ReadFloats(_model, found->second, components, values, error)) {
            return false;
        }
        // Each position needs its own value; with 4 positions and 2 components there must be 8
        // floats.
        if (values.size() != count * static_cast<std::size_t>(components)) {
            error = std::string("its ") + name + " count differs from its positions'";
            return false;
        }
        return true;
    }

    // The number of components of an attribute's accessor (0 when it has none or it is unknown).
    int ComponentsOf(const tinygltf::Primitive& primitive, const char* name) const {
        // Tells RGB colours from RGBA before they are read, since ReadFloats has to be told how
        // many components to take.
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end() || found->second < 0 ||
            static_cast<std::size_t>(found->second) >= _model.accessors.size()) {
            return 0;
        }
        return tinygltf::GetNumComponentsInType(
            static_cast<std::uint32_t>(_model.accessors[static_cast<std::size_t>(found->second)].type));
    }

    // Each node of the scene's tree and its path of names from the scene's roots ("Hips/Torso").
    void CollectPaths(int index, const std::string& parent, std::map<int, std::string>& paths) const {
        // A node that already has a path keeps its first one. This also ends the recursion when
        // nodes form a loop.
        if (index < 0 || static_cast<std::size_t>(index) >= _model.nodes.size() || paths.contains(index)) {
            return;
        }
        const tinygltf::Node& node = _model.nodes[static_cast<std::size_t>(index)];
        // The fallback name must be the same as the one in NodeTree, or the tracks would name
        // objects that the tree does not have.
        const std::string name = node.name.empty() ? "Node" + std::to_string(index) : node.name;
        const std::string path = parent.empty() ? name : parent + "/" + name;
        paths[index] = path;
        for (const int child : node.children) {
            CollectPaths(child, path, paths);
        }
    }

    // Tracks find their object by path, so the paths of all nodes in the scene are collected
    // first. An animation that fails is skipped without an entry of its own, as nothing refers to
    // animations by index.
    void ReadAnimations() {
        std::map<int, std::string> paths;
        for (const int node : RootNodes()) {
            CollectPaths(node, {}, paths);
        }
        for (std::size_t i = 0; i < _model.animations.size(); ++i) {
            const tinygltf::Animation& source = _model.animations[i];
            const std::string wanted = source.name.empty() ? "Animation" + std::to_string(i) : source.name;
            auto clip = std::make_unique<AnimationClip>();
            std::string error;
            if (!BuildClip(source, paths, *clip, error)) {
                Error("the animation \"" + wanted + "\" is left out: " + error);
                continue;
            }
            _target.Adopt(std::move(clip), wanted);
        }
    }

    // A clip of the animation's channels, mirrored as the nodes are; its length is its last key, and
    // it loops when its extras say {"loop": true}.
    bool BuildClip(const tinygltf::Animation& source, const std::map<int, std::string>& paths,
                   AnimationClip& clip, std::string& error) const {
        // Grows to the latest last key of any track: with tracks ending at 1.0 and 2.5 seconds the
        // clip lasts 2.5.
        float length = 0.0f;
        for (std::size_t c = 0; c < source.channels.size(); ++c) {
            const tinygltf::AnimationChannel& channel = source.channels[c];
            const std::string which = "its channel " + std::to_string(c);
            // One channel that cannot be read drops the whole clip, so an animation never plays
            // with some of its movement missing.
            if (channel.target_path == "weights") {
                error = which + " animates morph weights, which are not read";
                return false;
            }
            AnimatedProperty property = AnimatedProperty::LocalPosition;
            int components = 3;
            if (channel.target_path == "rotation") {
                property = AnimatedProperty::LocalRotation;
                components = 4;
            } else if (channel.target_path == "scale") {
                property = AnimatedProperty::LocalScale;
            } else if (channel.target_path != "translation") {
                error = which + " animates \"" + channel.target_path + "\", which is not read";
                return false;
            }
            // Nodes outside the chosen scene have no path, and neither has a channel without a
            // target node.
            const auto path = paths.find(channel.target_node);
            if (path == paths.end()) {
                error = which + " names the node " + std::to_string(channel.target_node) +
                        ", which is not in the scene";
                return false;
            }
            if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= source.samplers.size()) {
                error = which + " names the missing sampler " + std::to_string(channel.sampler);
                return false;
            }
            const tinygltf::AnimationSampler& sampler =
                source.samplers[static_cast<std::size_t>(channel.sampler)];
            KeyInterpolation interpolation = KeyInterpolation::Linear;
            if (sampler.interpolation == "STEP") {
                // An interpolation that is not given counts as linear. Cubic keys are refused
                // because they store tangents beside each value, so their output is not one value
                // for each time.
                interpolation = KeyInterpolation::Step;
            } else if (!sampler.interpolation.empty() && sampler.interpolation != "LINEAR") {
                error = which + " has " + sampler.interpolation + " keys, which are not read";
                return false;
            }
            std::vector<float> times;
            std::vector<float> values;
            if (!ReadFloats(_model, sampler.input, 1, times, error) ||
                !ReadFloats(_model, sampler.output, components, values, error)) {
                error = which + ": " + error;
                return false;
            }
            // The number of keys: 12 floats are 3 rotations of 4 components, or 4 positions of 3.
            const std::size_t count = values.size() / static_cast<std::size_t>(components);
            if (count != times.size()) {
                error = which + Log::Format(" has {0} times but {1} values", times.size(), count);
                return false;
            }
            // The times move into the track here, so the loop below goes by count and no longer by
            // the vector.
            AnimationTrack track{path->second, property, interpolation, std::move(times), {}};
            for (std::size_t key = 0; key < count; ++key) {
                const float* value = &values[key * static_cast<std::size_t>(components)];
                // Mirrored along x, as the nodes: positions negate x, rotations y and z.
                track.values.push_back(property == AnimatedProperty::LocalRotation
                                           ? Vector4(value[0], -value[1], -value[2], value[3])
                                       : property == AnimatedProperty::LocalPosition
                                           ? Vector4(-value[0], value[1], value[2], 0.0f)
                                           : Vector4(value[0], value[1], value[2], 0.0f));
            }
            // Taken before the track is moved into the clip. The last key counts as the latest,
            // and a track without keys counts as 0.
            const float last = track.times.empty() ? 0.0f : track.times.back();
            std::string problem;
            if (!clip.AddTrack(std::move(track), &problem)) {
                error = which + ": " + problem;
                return false;
            }
            length = std::max(length, last);
        }
        clip.SetLength(length);
        // A "loop" that is not true or false is ignored, and the clip then does not loop.
        clip.SetLoop(source.extras.Has("loop") && source.extras.Get("loop").IsBool() &&
                     source.extras.Get("loop").Get<bool>());
        return true;
    }

    // The nodes at the top of the tree, taken from the default scene, or from the first when none
    // is named. If that scene does not exist, they are the nodes that no other node has as a
    // child. Both the tree and the animation paths start from this list, which keeps them in
    // agreement.
    std::vector<int> RootNodes() const {
        const int scene = _model.defaultScene >= 0 ? _model.defaultScene : 0;
        if (static_cast<std::size_t>(scene) < _model.scenes.size()) {
            return _model.scenes[static_cast<std::size_t>(scene)].nodes;
        }
        std::set<int> children;
        for (const tinygltf::Node& node : _model.nodes) {
            children.insert(node.children.begin(), node.children.end());
        }
        std::vector<int> roots;
        for (int i = 0; i < static_cast<int>(_model.nodes.size()); ++i) {
            if (!children.contains(i)) {
                roots.push_back(i);
            }
        }
        return roots;
    }

    // Builds the object for a node and, by recursion, those below it. A node that does not exist
    // or that contains itself is logged and gives nothing, and its parent goes on with the other
    // children.
    std::optional<Json> NodeTree(int index, std::set<int>& path) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _model.nodes.size()) {
            Error("the node " + std::to_string(index) + " does not exist");
            return std::nullopt;
        }
        // The set holds the nodes from the root down to this one, so meeting one again means a
        // loop. Without the test the recursion would never end.
        if (!path.insert(index).second) {
            Error("the node " + std::to_string(index) + " contains itself");
            return std::nullopt;
        }
        const tinygltf::Node& node = _model.nodes[static_cast<std::size_t>(index)];
        Json object = Json::MakeObject();
        object["name"] = Json(node.name.empty() ? "Node" + std::to_string(index) : node.name);
        object["transform"] = Placement(node);
        if (node.mesh >= 0) {
            object["components"] = MeshComponents(node.mesh);
        }
        Json children = Json::MakeArray();
        for (const int child : node.children) {
            if (std::optional<Json> tree = NodeTree(child, path)) {
                children.PushBack(std::move(*tree));
            }
        }
        object["children"] = std::move(children);
        // Taken out on the way back up, so that a node used in two places is built in both and not
        // mistaken for a loop.
        path.erase(index);
        return object;
    }

    // A node gives its placement either as a matrix or as separate parts. Both end as position,
    // rotation and scale, and whatever is not given keeps its neutral value: no movement, no turn
    // and a scale of 1.
    static Json Placement(const tinygltf::Node& node) {
        Vector3 position(0.0f);
        glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
        Vector3 scale(1.0f);
        if (node.matrix.size() == 16) {
            glm::mat4 matrix;
            for (int i = 0; i < 16; ++i) {
                // The file stores the matrix column by column, as glm does: value 13 goes to
                // column 3, row 1, which is the y of the position.
                matrix[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
            }
            position = Vector3(matrix[3]);
            // The length of each of the first three columns is the scale along that axis.
            scale = {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])),
                     glm::length(Vector3(matrix[2]))};
            // The scale has to be divided out first, since only a pure rotation converts properly
            // to a quaternion. A scale of 0 divides by 1 instead, which avoids values that are not
            // numbers.
            const glm::mat3 turn{Vector3(matrix[0]) / (scale.x > 0.0f ? scale.x : 1.0f),
                                 Vector3(matrix[1]) / (scale.y > 0.0f ? scale.y : 1.0f),
                                 Vector3(matrix[2]) / (scale.z > 0.0f ? scale.z : 1.0f)};
            rotation = glm::quat_cast(turn);
        } else {
            if (node.translation.size() == 3) {
                position = {static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                            static_cast<float>(node.translation[2])};
            }
            if (node.rotation.size() == 4) {
                rotation =
                    glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                              static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
            }
            if (node.scale.size() == 3) {
                scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                         static_cast<float>(node.scale[2])};
            }
        }
        // Mirrored along x: positions negate x, rotations keep their x part and negate y and z.
        Json placement = Json::MakeObject();
        placement["position"] = Json::MakeArray({-position.x, position.y, position.z});
        // Written in the order x, y, z, w. The signs must match those of the rotation keys in
        // BuildClip, or a node would jump when its clip starts.
        placement["rotation"] = Json::MakeArray({rotation.x, -rotation.y, -rotation.z, rotation.w});
        placement["scale"] = Json::MakeArray({scale.x, scale.y, scale.z});
        return placement;
    }

    // Describes a MeshFilter and a MeshRenderer that name their mesh and materials by asset path,
    // so these must have been adopted already. A mesh index beyond the list is logged and gives no
    // components; negative ones are held back by the caller.
    Json MeshComponents(int mesh) const {
        Json components = Json::MakeArray();
        if (static_cast<std::size_t>(mesh) >= _meshes.size()) {
            Error("a node names the missing mesh " + std::to_string(mesh));
            return components;
        }
        const MeshPart& part = _meshes[static_cast<std::size_t>(mesh)];
        Json filter = Json::MakeObject();
        filter["type"] = Json("MeshFilter");
        Json filterFields = Json::MakeObject();
        // A mesh that was left out is written as null, so the node stays in the tree with its
        // children.
        filterFields["_mesh"] = part.mesh != nullptr ? Json(part.mesh->assetPath()) : Json(nullptr);
        filter["fields"] = std::move(filterFields);
        components.PushBack(std::move(filter));
        Json renderer = Json::MakeObject();
        renderer["type"] = Json("MeshRenderer");
        Json materials = Json::MakeArray();
        // Keeps the order of the submeshes, with null for an empty slot, because leaving one out
        // would shift the materials after it.
        for (const Material* material : part.materials) {
            materials.PushBack(material != nullptr ? Json(material->assetPath()) : Json(nullptr));
        }
        Json rendererFields = Json::MakeObject();
        rendererFields["_materials"] = std::move(materials);
        renderer["fields"] = std::move(rendererFields);
        components.PushBack(std::move(renderer));
        return components;
    }

    // What is left of a mesh in the file: the adopted part, or null when it was left out, and one
    // material for each submesh. The template owns both.
    struct MeshPart {
        Mesh* mesh = nullptr;
        std::vector<Material*> materials;
    };

    const tinygltf::Model& _model;
    ModelTemplate& _target;
    fs::path _file;
    // Keeps references to the textures, including those from Assets that the template does not
    // own, while the materials are made.
    std::vector<AssetRef<Texture2D>> _images;
    std::vector<Material*> _materials;
    std::vector<MeshPart> _meshes;
};

} // namespace

// Returns null only when there is no regular file at the path. A file that is there but cannot be
// read still gives a template, an empty object with the file's name, and the reason is logged.
// Single meshes, images or animations that fail do not stop the rest of the model.
Asset* GltfAssetLoader::Load(const AssetFile& file, const Keep& keep) {
    std::error_code missing;
    if (!fs::is_regular_file(file.file, missing)) {
        return nullptr;
    }
    std::ifstream in(file.file, std::ios::binary);
    std::vector<unsigned char> bytes;
    const bool fits = ReadAll(file.file, in, bytes);
    // Ownership passes to keep; the pointer that comes back is filled below and returned.
    auto* model = static_cast<ModelTemplate*>(keep(std::make_unique<ModelTemplate>(file.file.string())));

    // The parser's callbacks get this guard by address, so it has to live until the parsing is
    // over.
    FolderGuard guard{file.file.parent_path().lexically_normal(), {}};
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &guard});
    parser.SetImageLoader(&KeepImageBytes, nullptr);
    tinygltf::Model parsed;
    std::string error;
    std::string warning;
    const std::string folder = guard.folder.string();
    // Only the extension decides between the two forms; a file with any other one is parsed as
    // JSON text.
    const bool binary = file.file.extension() == ".glb";
    const auto size = static_cast<unsigned int>(bytes.size());
    const bool read =
        fits && !bytes.empty() &&
        (binary ? parser.LoadBinaryFromMemory(&parsed, &error, &warning, bytes.data(), size, folder)
                : parser.LoadASCIIFromString(&parsed, &error, &warning,
                                             reinterpret_cast<const char*>(bytes.data()), size, folder));
    if (!read) {
        Log::Error(Log::Format("Model \"{0}\" cannot be loaded: {1}; an empty object stands in",
                               file.file.string(),
                               !fits           ? TooLarge(file.file)
                               : bytes.empty() ? std::string("the file is empty")
                                               : error));
        Json root = Json::MakeObject();
        root["name"] = Json(file.file.stem().string());
        model->SetTree(std::move(root));
        return model;
    }
    // The parsed model ends with this function, so the parts must copy what they need from it and
    // keep no pointers into its buffers.
    ModelReader(parsed, *model, file.file).Read();
    return model;
}

} // namespace Engine
