/*
 * Holds render textures as settings plus CPU-side pixels, and keeps the active target and a pool
 * of temporaries as a service of the current world. GetTemporary marks a pool entry as taken and
 * ReleaseTemporary frees it for reuse; entries stay in the pool either way.
 */
#include "platform/engine/render/RenderTexture.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <memory>

namespace Engine {

namespace {

// Picks the last allowed value not above the given one, so it rounds down: a depth of 20 gives 16,
// and 3 samples give 2. A value below them all gives the first. The list must be ascending and not
// empty.
int NearestOf(int value, std::initializer_list<int> allowed) {
    int best = *allowed.begin();
    for (int candidate : allowed) {
        if (candidate <= value) {
            best = candidate;
        }
    }
    return best;
}

// The current world's active render texture and its temporaries.
struct RenderTargets {
    Ref<RenderTexture> active;
    struct Temporary {
        std::unique_ptr<RenderTexture> texture;
        bool taken = false;
    };
    std::vector<Temporary> temporaries;
};

} // namespace

// The buffer is sized from the clamped members, which works because _width and _height are
// declared before _pixels. A request of 0 x 2 becomes 1 x 2, so 8 bytes.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, int antiAliasing)
    : _width(std::clamp(width, 1, Texture2D::kMaxSize))
    , _height(std::clamp(height, 1, Texture2D::kMaxSize))
    , _depth(NearestOf(depth, {0, 16, 24}))
    , _format(format)
    , _antiAliasing(NearestOf(antiAliasing, {1, 2, 4, 8}))
    , _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0) {}

bool RenderTexture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != _pixels.size()) {
        Log::Error(Log::Format("Render texture {0} takes {1} bytes of pixels, not {2}", name(),
                               _pixels.size(), rgba.size()));
        return false;
    }
    _pixels = std::move(rgba);
    // Raised only when the pixels were accepted, so a refused buffer leaves both pixels and
    // revision as they were.
    ++_revision;
    return true;
}

RenderTexture* RenderTexture::active() {
    World* world = World::currentOrNull();
    RenderTargets* targets = world != nullptr ? world->FindService<RenderTargets>() : nullptr;
    return targets != nullptr ? targets->active.get() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    World::current().Service<RenderTargets>().active = Ref<RenderTexture>(texture);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                           int antiAliasing) {
    RenderTargets& targets = World::current().Service<RenderTargets>();
    // Puts the request through the constructor's clamping and rounding so it compares equal to
    // pooled textures: asking for depth 20 finds a free one of depth 16.
    const RenderTexture wanted(width, height, depth, format, antiAliasing);
    for (RenderTargets::Temporary& temporary : targets.temporaries) {
        const RenderTexture& free = *temporary.texture;
        if (!temporary.taken && free._width == wanted._width && free._height == wanted._height &&
            free._depth == wanted._depth && free._format == wanted._format &&
            free._antiAliasing == wanted._antiAliasing) {
            // The reused texture keeps its previous pixels and revision; nothing is cleared here.
            temporary.taken = true;
            return temporary.texture.get();
        }
    }
    auto made = std::make_unique<RenderTexture>(width, height, depth, format, antiAliasing);
    made->SetName("TempBuffer");
    // The pool holds pointers, so textures handed out earlier stay at their address when the
    // vector grows.
    targets.temporaries.push_back({std::move(made), true});
    return targets.temporaries.back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    World* world = World::currentOrNull();
    RenderTargets* targets = world != nullptr ? world->FindService<RenderTargets>() : nullptr;
    if (targets != nullptr) {
        for (RenderTargets::Temporary& temporary : targets->temporaries) {
            // Requiring taken makes a second release of the same texture end in the error below.
            if (temporary.texture.get() == texture && temporary.taken) {
                temporary.taken = false;
                if (targets->active.get() == texture) {
                    targets->active = nullptr;
                }
                return;
            }
        }
    }
    Log::Error("ReleaseTemporary was given a render texture that is not a taken temporary");
}

} // namespace Engine
