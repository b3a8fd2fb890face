/*
 * Keeps a set of OpenGL objects for each render texture a camera draws into, looked up by the
 * texture's instance id. Bind and ReadBack both go through Ensure, which returns the existing set
 * while size, depth and sample count still match and otherwise frees and rebuilds it. A camera
 * binds the texture, draws, then reads back, which resolves multisampled buffers and hands the
 * pixels to the texture. A current context is needed for everything but Forget.
 */
#include "platform/render/RenderTargets.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/engine/render/RenderTexture.h"

namespace Render {

RenderTargets::~RenderTargets() {
    for (auto& [id, target] : _targets) {
        Free(target);
    }
}

// Deletes whatever names are set, then resets the target to its defaults, so freeing it again
// deletes nothing and Ensure can fill it from scratch.
void RenderTargets::Free(Target& target) {
    for (unsigned* framebuffer :
         {&target.framebuffer, &target.multisampleFramebuffer, &target.resolveFramebuffer}) {
        if (*framebuffer != 0) {
            glDeleteFramebuffers(1, framebuffer);
        }
    }
    if (target.colorTexture != 0) {
        glDeleteTextures(1, &target.colorTexture);
    }
    for (unsigned* buffer : {&target.depthBuffer, &target.multisampleColor}) {
        if (*buffer != 0) {
            glDeleteRenderbuffers(1, buffer);
        }
    }
    target = Target{};
}

RenderTargets::Target& RenderTargets::Ensure(const Engine::RenderTexture& texture) {
    Target& target = _targets[texture.instanceId()];
    // A new map entry has framebuffer 0 and so fails this test, which makes first use and changed
    // settings take the same path.
    if (target.framebuffer != 0 && target.width == texture.width() && target.height == texture.height() &&
        target.depth == texture.depth() && target.samples == texture.antiAliasing()) {
        return target;
    }
    Free(target);
    target.width = texture.width();
    target.height = texture.height();
    target.depth = texture.depth();
    target.samples = texture.antiAliasing();

    glGenTextures(1, &target.colorTexture);
    glBindTexture(GL_TEXTURE_2D, target.colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has no mipmaps, while OpenGL's default minifying filter expects them and would
    // leave it incomplete for sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A depth of 24 or more also brings a stencil buffer, so format and attachment point must
    // change together; smaller depths get 16 bits.
    const GLenum depthFormat = target.depth >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16;
    const GLenum depthAttachment = target.depth >= 24 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;

    if (target.samples <= 1) {
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
        if (target.depth > 0) {
            glGenRenderbuffers(1, &target.depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, target.width, target.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, target.depthBuffer);
        }
        return target;
    }
    // Colour and depth take the same sample count, as a framebuffer with differing counts is
    // incomplete.
    glGenFramebuffers(1, &target.multisampleFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.multisampleFramebuffer);
    glGenRenderbuffers(1, &target.multisampleColor);
    glBindRenderbuffer(GL_RENDERBUFFER, target.multisampleColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_RGBA8, target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.multisampleColor);
    if (target.depth > 0) {
        glGenRenderbuffers(1, &target.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, depthFormat, target.width,
                                         target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, target.depthBuffer);
    }
    glGenFramebuffers(1, &target.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
    // Drawing goes to the multisampled buffers.
    target.framebuffer = target.multisampleFramebuffer;
    // The name now lives in framebuffer alone, so Free deletes it once.
    target.multisampleFramebuffer = 0;
    return target;
}

void RenderTargets::Bind(const Engine::RenderTexture& texture) {
    const Target& target = Ensure(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
}

// The texture's size and settings must not change between Bind and this call: Ensure would then
// build a new, undrawn target and read that.
void RenderTargets::ReadBack(Engine::RenderTexture& texture) {
    const Target& target = Ensure(texture);
    unsigned readFrom = target.framebuffer;
    // glReadPixels cannot read a multisampled framebuffer, so the samples are first merged into
    // the colour texture. Such a blit needs source and destination rectangles of equal size.
    if (target.resolveFramebuffer != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolveFramebuffer);
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        readFrom = target.resolveFramebuffer;
    }
    // Four bytes a pixel with no padding between rows: 256 by 128 takes 131072 bytes. OpenGL
    // delivers the bottom row first.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target.width) *
                                     static_cast<std::size_t>(target.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFrom);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default framebuffer is left bound, so a caller drawing on into the texture has to bind
    // it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    texture.SetPixels(std::move(pixels));
}

// A Target has no destructor of its own, so dropping the entries makes no OpenGL call.
void RenderTargets::Forget() {
    _targets.clear();
}

} // namespace Render
