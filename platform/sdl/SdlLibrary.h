#pragma once

// SDL2's types and constants; its functions are reached through SdlLibrary::Functions.
#include <SDL.h>

#include <stdexcept>
#include <string>

// SDL2, opened while the program runs, the first time a window or a sound asks for it: a run with
// neither (headless) never loads it, nor the libraries it brings (X11, Wayland, PulseAudio, ...).
namespace SdlLibrary {

// The file opened by Load.
inline constexpr const char* kFile = "libSDL2-2.0.so.0";

// The functions the window and the sound use, named as SDL names them without "SDL_".
struct Functions {
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_SetError) SetError;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetTicks64) GetTicks64;
    decltype(&SDL_Delay) Delay;
    decltype(&SDL_free) free;
    // Windows, OpenGL contexts and events.
    decltype(&SDL_CreateWindow) CreateWindow;
    decltype(&SDL_DestroyWindow) DestroyWindow;
    decltype(&SDL_GetWindowSize) GetWindowSize;
    decltype(&SDL_GL_SetAttribute) GL_SetAttribute;
    decltype(&SDL_GL_CreateContext) GL_CreateContext;
    decltype(&SDL_GL_DeleteContext) GL_DeleteContext;
    decltype(&SDL_GL_MakeCurrent) GL_MakeCurrent;
    decltype(&SDL_GL_SetSwapInterval) GL_SetSwapInterval;
    decltype(&SDL_GL_SwapWindow) GL_SwapWindow;
    decltype(&SDL_GL_GetDrawableSize) GL_GetDrawableSize;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_OpenURL) OpenURL;
    decltype(&SDL_SetClipboardText) SetClipboardText;
    decltype(&SDL_GetClipboardText) GetClipboardText;
    // Sound devices and sample conversion.
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_NewAudioStream) NewAudioStream;
    decltype(&SDL_AudioStreamPut) AudioStreamPut;
    decltype(&SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&SDL_AudioStreamGet) AudioStreamGet;
    decltype(&SDL_FreeAudioStream) FreeAudioStream;
};

// SDL2 missing, or lacking a function the program uses: names the file and what failed.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SDL2's functions, the library opened on the first call and kept open. Throws LoadError when it
// cannot be opened or lacks a function; a later call tries again.
const Functions& Load();

// The functions of the library file given (a name the dynamic loader searches, or a path), opened
// anew and never closed. Throws LoadError as Load does.
Functions Open(const std::string& file);

} // namespace SdlLibrary
