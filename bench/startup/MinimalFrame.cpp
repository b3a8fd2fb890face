// The peer of the game's screenshot run: the least a program does to draw one frame off-screen and
// read it back. SDL's offscreen video driver over EGL, an OpenGL 3.3 core context as the game asks for
// it, one clear and one read of the whole frame. Exits with 0 when the read gave the clear colour.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstddef>
#include <cstdio>
#include <vector>

int main() {
    constexpr int width = 540;
    constexpr int height = 960;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal frame: SDL's video could not start: %s\n", SDL_GetError());
        return 2;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("minimal frame", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "minimal frame: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 2;
    }
    glViewport(0, 0, width, height);
    glClearColor(64.0f / 255.0f, 128.0f / 255.0f, 192.0f / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<unsigned char> pixels(std::size_t{width} * std::size_t{height} * 4u);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const bool cleared = pixels[0] == 64 && pixels[1] == 128 && pixels[2] == 192;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return cleared ? 0 : 1;
}
