/*
 * Defines a jointed figure and its animations in code and packs both into a glTF model. A part is
 * identified by its slash-separated path from the hips, and that one string ties everything
 * together: the rig lists it, the clips address their tracks with it, and the model derives each
 * node's name and parent from it. The usual flow is to build the clips, then pass them to the
 * model step, which reads the rig itself. A renamed or moved part therefore has to change in the
 * rig and in the clips alike.
 */
#include "content/Castaway.h"

#include "content/ClipBuilder.h"

#include <map>

namespace Content::Castaway {

using Engine::Vector3;

namespace {

// Rig reads these strings when it is first called, so it must not be called from another source
// file's static initialiser, which may run before they are built.
const std::string kHips = "Hips";
const std::string kTorso = "Hips/Torso";
const std::string kHead = "Hips/Torso/Head";
const std::string kArmL = "Hips/Torso/ArmL";
const std::string kArmR = "Hips/Torso/ArmR";
const std::string kLegL = "Hips/LegL";
const std::string kLegR = "Hips/LegR";

// Finds a part's offset by a linear search, which is cheap enough for a short list read once per
// Clips call.
Vector3 RestOf(const std::string& path) {
    for (const Part& part : Rig()) {
        if (part.path == path) {
            return part.rest;
        }
    }
    // An unknown path gives a zero offset and no error, so a misspelt name would put the part at
    // its parent's origin.
    return Vector3(0.0f);
}

} // namespace

const std::vector<Part>& Rig() {
    static const std::vector<Part> rig = {
        {kHips, {0.0f, 0.4f, 0.0f}},
        {kTorso, {0.0f, 0.06f, 0.0f}},
        {kHead, {0.0f, 0.3f, 0.0f}},
        {kArmL, {-0.17f, 0.27f, 0.0f}},
        {kArmL + "/HandL", {0.0f, -0.26f, 0.0f}},
        {kArmR, {0.17f, 0.27f, 0.0f}},
        {kArmR + "/HandR", {0.0f, -0.26f, 0.0f}},
        {kLegL, {-0.075f, 0.0f, 0.0f}},
        {kLegL + "/FootL", {0.0f, -0.36f, 0.0f}},
        {kLegR, {0.075f, 0.0f, 0.0f}},
        {kLegR + "/FootR", {0.0f, -0.36f, 0.0f}},
    };
    return rig;
}

// Left and right limbs share a swing and differ by an offset of 0.5, half a cycle, which makes
// them alternate. Walk's hips move twice per 0.9 s cycle, once every 0.45 s, to match its two
// steps. Carry has equal keys at its start and end, so it holds a pose, and it touches only the
// arms. The caller owns the returned clips.
std::vector<std::unique_ptr<Engine::AnimationClip>> Clips() {
    // Bob takes the rest position along with a much smaller offset, 0.006 in Idle and 0.035 in
    // Run, so a new hip height in the rig reaches the clips from here.
    const Vector3 hips = RestOf(kHips);
    const Vector3 none(0.0f);
    std::vector<std::unique_ptr<Engine::AnimationClip>> clips;

    // Breathing on the spot.
    clips.push_back(ClipBuilder("Idle", 2.0f, true)
                        .Bob(kHips, hips, {0.0f, 0.006f, 0.0f})
                        .Swing(kTorso, none, {2.0f, 0.0f, 0.0f})
                        .Swing(kHead, none, {0.0f, 4.0f, 0.0f}, 0.25f)
                        .Swing(kArmL, {0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, -2.0f})
                        .Swing(kArmR, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 2.0f})
                        .Build());
    // Legs and arms swing opposite, the hips dip at each step.
    clips.push_back(ClipBuilder("Walk", 0.9f, true)
                        .Bob(kHips, hips, {0.0f, 0.018f, 0.0f}, 0.25f, 2)
                        .Swing(kTorso, none, {0.0f, 5.0f, 0.0f})
                        .Swing(kLegL, none, {28.0f, 0.0f, 0.0f})
                        .Swing(kLegR, none, {28.0f, 0.0f, 0.0f}, 0.5f)
                        .Swing(kArmL, {0.0f, 0.0f, -5.0f}, {-22.0f, 0.0f, 0.0f})
                        .Swing(kArmR, {0.0f, 0.0f, 5.0f}, {-22.0f, 0.0f, 0.0f}, 0.5f)
                        .Build());
    // Leaning into it, wider swings, a higher bounce.
    clips.push_back(ClipBuilder("Run", 0.6f, true)
                        .Bob(kHips, hips, {0.0f, 0.035f, 0.0f}, 0.25f, 2)
                        .Swing(kTorso, {12.0f, 0.0f, 0.0f}, {0.0f, 7.0f, 0.0f})
                        .Swing(kLegL, {-5.0f, 0.0f, 0.0f}, {48.0f, 0.0f, 0.0f})
                        .Swing(kLegR, {-5.0f, 0.0f, 0.0f}, {48.0f, 0.0f, 0.0f}, 0.5f)
                        .Swing(kArmL, {-10.0f, 0.0f, -8.0f}, {-45.0f, 0.0f, 0.0f})
                        .Swing(kArmR, {-10.0f, 0.0f, 8.0f}, {-45.0f, 0.0f, 0.0f}, 0.5f)
                        .Build());
    // A crawl: lying forward, the arms turning over in turn, the legs fluttering.
    clips.push_back(ClipBuilder("Swim", 1.0f, true)
                        .Bob(kHips, hips, {0.0f, 0.02f, 0.0f}, 0.0f, 2)
                        .Swing(kHips, {70.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 6.0f})
                        .Windmill(kArmL, 0.0f)
                        .Windmill(kArmR, -180.0f)
                        .Swing(kLegL, none, {15.0f, 0.0f, 0.0f}, 0.0f, 2)
                        .Swing(kLegR, none, {15.0f, 0.0f, 0.0f}, 0.5f, 2)
                        .Build());
    // Treading water: upright, the arms sculling out to the sides, the legs pedalling.
    clips.push_back(ClipBuilder("Tread", 1.2f, true)
                        .Bob(kHips, hips, {0.0f, 0.03f, 0.0f})
                        .Swing(kArmL, {-10.0f, 0.0f, -55.0f}, {0.0f, 20.0f, -12.0f})
                        .Swing(kArmR, {-10.0f, 0.0f, 55.0f}, {0.0f, -20.0f, 12.0f})
                        .Swing(kLegL, {-15.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f})
                        .Swing(kLegR, {-15.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, 0.5f)
                        .Build());
    // Both arms forward and up, holding the stack.
    clips.push_back(ClipBuilder("Carry", 1.0f, true)
                        .Rotate(kArmL, {{0.0f, {-75.0f, 0.0f, 6.0f}}, {1.0f, {-75.0f, 0.0f, 6.0f}}})
                        .Rotate(kArmR, {{0.0f, {-75.0f, 0.0f, -6.0f}}, {1.0f, {-75.0f, 0.0f, -6.0f}}})
                        .Build());
    return clips;
}

// Clips are only read, and ownership stays with the caller. An empty list gives the bare rig; a
// null entry is not allowed, as each one is dereferenced.
GltfFile Model(const std::vector<std::unique_ptr<Engine::AnimationClip>>& clips) {
    GltfFile model;
    std::map<std::string, int> nodes;
    // The rig's root is the hips: clips name parts from there, as the animator finds them below its object.
    for (const Part& part : Rig()) {
        // For "Hips/Torso/ArmL/HandL" the last slash splits off the node name "HandL" and leaves
        // the parent's path "Hips/Torso/ArmL". A path with no slash is a root and gets no parent.
        const std::size_t slash = part.path.find_last_of('/');
        const std::string name = slash == std::string::npos ? part.path : part.path.substr(slash + 1);
        const int index = model.AddNode({.name = name, .position = part.rest});
        nodes[part.path] = index;
        if (slash != std::string::npos) {
            // With at, a parent that is not listed yet throws; operator[] would insert index 0 and
            // silently hang the part on the wrong node.
            model.node(nodes.at(part.path.substr(0, slash))).children.push_back(index);
        }
    }
    // Clips are added once all nodes exist, so the parts their tracks name are already in the
    // model.
    for (const auto& clip : clips) {
        model.AddAnimation(*clip);
    }
    return model;
}

} // namespace Content::Castaway
