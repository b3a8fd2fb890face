/*
 * Makes the game's generated assets in memory and installs them in a content folder. MakeContent
 * runs tables of makers and collects path and byte pairs: models first, each as a JSON text and
 * its binary buffer, then the icon files, the sound effects and the music. WriteContent takes such
 * a list, writes all of it to a staging folder and only then swaps the top-level entries into
 * place. A failure while making or staging therefore leaves the installed content as it was.
 * Errors caught on the way are turned into ContentError with the path in the message.
 */
#include "content/ContentSet.h"

#include "content/Castaway.h"
#include "content/GltfFile.h"
#include "content/Icons.h"
#include "content/Props.h"
#include "content/Random.h"
#include "content/Sounds.h"
#include "content/WavFile.h"

#include "platform/json/Json.h"

#include <fstream>
#include <functional>
#include <set>
#include <system_error>

namespace Content {

namespace fs = std::filesystem;
using Engine::Json;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A model of one node for each mesh, all at the origin, drawn with one white vertex-coloured material.
GltfFile PropModel(const std::vector<std::unique_ptr<Engine::Mesh>>& meshes) {
    GltfFile model;
    // One material index serves all the meshes, so it is added once, before the loop.
    const int material = model.AddMaterial("VertexLit", Engine::Color::white());
    for (const auto& mesh : meshes) {
        model.AddNode({.name = mesh->name(), .mesh = model.AddMesh(*mesh, material)});
    }
    return model;
}

// Wraps the mesh in a list for PropModel. The mesh is destroyed on return, which is fine because
// AddMesh copies its data into the model's buffer.
GltfFile Single(std::unique_ptr<Engine::Mesh> mesh) {
    std::vector<std::unique_ptr<Engine::Mesh>> meshes;
    meshes.push_back(std::move(mesh));
    return PropModel(meshes);
}

// Describes each icon's cell in the atlas image. The names written here are the ones SpriteSetFile
// refers to after the '#', and both walk Icons::Atlas(), so the two files agree.
std::vector<std::uint8_t> SpriteSheetFile() {
    Json sprites = Json::MakeArray();
    for (const Icons::Placed& icon : Icons::Atlas()) {
        Json rect = Json::MakeObject();
        rect["x"] = Json(icon.x);
        rect["y"] = Json(icon.y);
        rect["width"] = Json(Icons::kCell);
        rect["height"] = Json(Icons::kCell);
        Json entry = Json::MakeObject();
        entry["name"] = Json(icon.name);
        entry["rect"] = std::move(rect);
        // The pivot is a fraction of the cell: 0.5, 0.5 is its centre.
        entry["pivot"] = Json::MakeArray({0.5, 0.5});
        sprites.PushBack(std::move(entry));
    }
    Json fields = Json::MakeObject();
    fields["_texture"] = Json("Content/UI/Icons.png");
    fields["_pixelsPerUnit"] = Json(100);
    fields["_sprites"] = std::move(sprites);
    Json sheet = Json::MakeObject();
    sheet["type"] = Json("SpriteSheet");
    sheet["fields"] = std::move(fields);
    return Bytes(sheet.Dump(2) + "\n");
}

// The sprites that text labels show with <sprite=Name>, one per icon of the sheet.
std::vector<std::uint8_t> SpriteSetFile() {
    Json sprites = Json::MakeArray();
    for (const Icons::Placed& icon : Icons::Atlas()) {
        Json entry = Json::MakeObject();
        entry["name"] = Json(icon.name);
        // Joins the sheet's path, without its extension, to the sprite's name. Moving or renaming
        // UI/Icons.json means changing this prefix too.
        entry["sprite"] = Json("Content/UI/Icons#" + icon.name);
        sprites.PushBack(std::move(entry));
    }
    Json fields = Json::MakeObject();
    fields["sprites"] = std::move(sprites);
    Json set = Json::MakeObject();
    set["type"] = Json("SpriteSet");
    set["fields"] = std::move(fields);
    return Bytes(set.Dump(2) + "\n");
}

} // namespace

std::vector<MadeFile> MakeContent() {
    // Each model's maker, with the seed of its own generator. A model's buffer is a file beside it
    // ("Meshes/Sea.bin" beside "Meshes/Sea.gltf"), so that loading it reads the bytes as they are.
    const std::vector<std::pair<std::string, std::function<GltfFile()>>> models = {
        {"Characters/Castaway.gltf", [] { return Castaway::Model(Castaway::Clips()); }},
        {"Meshes/Tile.gltf",
         [] {
             Random r(101);
             return Single(Props::Tile(r));
         }},
        {"Meshes/Log.gltf",
         [] {
             Random r(102);
             return Single(Props::Log(r));
         }},
        {"Meshes/Tree.gltf",
         [] {
             Random r(103);
             // The order of the parts is the order of the meshes and nodes in the file: stump,
             // trunk, then canopies 0 to 2.
             std::vector<std::unique_ptr<Engine::Mesh>> parts;
             parts.push_back(Props::Stump(r));
             parts.push_back(Props::Trunk(r));
             for (int i = 0; i < 3; ++i) {
                 parts.push_back(Props::Canopy(i, r));
             }
             return PropModel(parts);
         }},
        {"Meshes/BuyPlatform.gltf",
         [] {
             Random r(104);
             return Single(Props::BuyPlatform(r));
         }},
        {"Meshes/Sea.gltf",
         [] {
             Random r(105);
             return Single(Props::Sea(r));
         }},
        {"Meshes/Cloud.gltf",
         [] {
             Random r(106);
             return Single(Props::Cloud(r));
         }},
    };
    // The other files' makers.
    const std::vector<std::pair<std::string, std::function<std::vector<std::uint8_t>()>>> makers = {
        {"UI/Icons.png", [] { return Icons::Paint().ToTexture()->EncodeToPNG(); }},
        {"UI/Icons.json", SpriteSheetFile},
        {"UI/IconSprites.json", SpriteSetFile},
    };
    std::vector<MadeFile> files;
    // Adds a finished file, refusing an empty one, so that a maker that returns no bytes stops the
    // run instead of installing a file of no length.
    const auto made = [&files](const std::string& path, std::vector<std::uint8_t> bytes) {
        if (bytes.empty()) {
            throw ContentError("cannot make " + path + ": nothing was made");
        }
        files.push_back({path, std::move(bytes)});
    };
    for (const auto& [path, make] : models) {
        // The path below the content folder goes into the file list, but the model's text gets the
        // bare file name, since glTF resolves a relative URI from the model's own folder.
        const fs::path bufferPath = fs::path(path).replace_extension(".bin");
        try {
            const GltfFile model = make();
            // Text and buffer must come from the same model object: the byte offsets in the one
            // point into the other.
            made(path, Bytes(model.Write(bufferPath.filename().string())));
            // The generic form keeps forward slashes on every platform, like the paths in the
            // tables.
            made(bufferPath.generic_string(), model.buffer());
        } catch (const ContentError&) {
            // Already names its file, so it passes unchanged. ContentError is itself a
            // std::exception, so this handler has to stand before the general one, which would
            // prefix the message a second time.
            throw;
        } catch (const std::exception& error) {
            throw ContentError("cannot make " + path + ": " + error.what());
        }
    }
    for (const auto& [path, make] : makers) {
        // Declared outside the try block so that the emptiness check below runs after it, and its
        // ContentError is not wrapped again.
        std::vector<std::uint8_t> bytes;
        try {
            bytes = make();
        } catch (const std::exception& error) {
            throw ContentError("cannot make " + path + ": " + error.what());
        }
        made(path, std::move(bytes));
    }
    for (const Sounds::Named& effect : Sounds::Effects()) {
        files.push_back({"Audio/" + effect.name + ".wav", EncodeWav(effect.sound)});
    }
    for (const auto& [name, score] :
         {std::pair{"Loading", Sounds::LoadingScore()}, std::pair{"Game", Sounds::GameScore()}}) {
        // Music is rendered from its score, then normalized, and only then encoded, so the level
        // is set on the samples and not on the file's bytes.
        Sound loop = Synth::RenderLoop(score, Sounds::kRate);
        Synth::Normalize(loop, Sounds::kPeak);
        // The name is a plain character pointer here, so one side of the first + has to be a
        // std::string.
        files.push_back({std::string("Music/") + name + ".wav", EncodeWav(loop)});
    }
    return files;
}

void WriteContent(const std::vector<MadeFile>& files, const fs::path& folder) {
    // Lies inside the target folder so that the renames below normally stay within one file
    // system; a rename cannot cross to another.
    const fs::path fresh = folder / ".new";
    std::error_code error;
    // Clears what an interrupted run may have left, which would otherwise be moved into place with
    // the new files. A folder that does not exist is no error.
    fs::remove_all(fresh, error);
    if (error) {
        throw ContentError("cannot clear " + fresh.string() + ": " + error.message());
    }
    std::set<std::string> tops;
    for (const MadeFile& file : files) {
        const fs::path target = fresh / file.path;
        // Keeps the first part of the path, once each: "Meshes/Sea.gltf" and "Meshes/Sea.bin" both
        // give "Meshes".
        tops.insert(fs::path(file.path).begin()->string());
        fs::create_directories(target.parent_path(), error);
        if (error) {
            throw ContentError("cannot make the folder of " + (folder / file.path).string() + ": " +
                               error.message());
        }
        // Binary mode matters on Windows, where text mode would expand each newline byte and
        // damage images, sounds and buffers.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        // Closing flushes what is still buffered, so the test comes after it; a disk that fills up
        // at the last moment is then noticed.
        out.close();
        if (!out) {
            throw ContentError("cannot write " + (folder / file.path).string());
        }
    }
    // Each folder (or file) at the top that was made takes the place of the old one.
    for (const std::string& top : tops) {
        // The old entry goes first because a rename does not replace a folder that has files in
        // it. Entries go one at a time: if one fails, those before it are already the new ones.
        fs::remove_all(folder / top, error);
        if (!error) {
            fs::rename(fresh / top, folder / top, error);
        }
        if (error) {
            throw ContentError("cannot replace " + (folder / top).string() + ": " + error.message());
        }
    }
    // The error is not looked at: everything is in place by now, and the next run clears the
    // staging folder before using it.
    fs::remove_all(fresh, error);
}

} // namespace Content
