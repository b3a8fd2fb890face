#pragma once

#include "platform/engine/assets/AssetLoader.h"

namespace Engine {

// Loads ".gltf" and ".glb" model files as a template of the model's node tree: each node an object
// with its placement, the nodes with a mesh holding a MeshFilter and a MeshRenderer with the mesh's
// materials. The meshes, materials and embedded images are parts of the template, named
// "<path>#<name>" (a model's names are made unique among its parts); images in files beside the
// model are loaded as ".png" assets. Animations are AnimationClip parts "<path>#<animation name>",
// their tracks named by node paths from the scene's roots ("Hips/Torso"), with linear or step keys of
// translation, rotation and scale; a clip loops when its extras hold {"loop": true}. Vertex colours
// keep their alpha. glTF's right-handed space is mirrored along x into the engine's, each triangle's
// winding with it (two corners swap), so that a face's front stays its front.
// A file that cannot be read, names a file outside the model's folder or holds bad indices is named
// in an error: a bad mesh is left out of its nodes (the renderer shows them as missing), an animation
// with cubic-spline keys, morph weights, counts that differ or keys out of order is left out, an
// unreadable model gives a template of one empty object.
class GltfAssetLoader : public AssetLoader {
public:
    Asset* Load(const AssetFile& file, const Keep& keep) override;
};

} // namespace Engine
