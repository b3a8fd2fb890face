/*
 * Loads SDL2 at run time and fills a table of function pointers, so that the program can report a
 * lacking library itself instead of failing to start. Load is the shared entry: its first
 * successful call opens the library through Open, and later calls return the same table. Open
 * looks up each function by name through Find and gives either a complete table or a LoadError.
 */
#include "platform/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace SdlLibrary {

namespace {

// The pointer type is deduced from the table's member, so the cast follows its declaration; dlsym
// cannot check that this matches the real signature. A lacking function is an error here rather
// than a null call later.
template <typename Function>
void Find(void* library, const std::string& file, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw LoadError("SDL2 (" + file + ") has no function " + name +
                        "; the program needs SDL 2.0.18 or later");
    }
}

} // namespace

Functions Open(const std::string& file) {
    // RTLD_NOW resolves the library's own symbols at once, so an unmet dependency fails here and
    // not at a later call. RTLD_LOCAL keeps SDL's symbols from serving libraries loaded
    // afterwards.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        // dlerror may return null, and a std::string must not be built from null, so the file name
        // stands in.
        throw LoadError("SDL2 could not be loaded (" + std::string(reason != nullptr ? reason : file) +
                        "); install it (Debian: libsdl2-2.0-0)");
    }
    Functions functions{};
    try {
        Find(library, file, "SDL_GetError", functions.GetError);
        Find(library, file, "SDL_SetError", functions.SetError);
        Find(library, file, "SDL_SetHint", functions.SetHint);
        Find(library, file, "SDL_InitSubSystem", functions.InitSubSystem);
        Find(library, file, "SDL_QuitSubSystem", functions.QuitSubSystem);
        // This function came with SDL 2.0.18, which is why the error in Find names that version.
        Find(library, file, "SDL_GetTicks64", functions.GetTicks64);
        Find(library, file, "SDL_Delay", functions.Delay);
        Find(library, file, "SDL_free", functions.free);
        Find(library, file, "SDL_CreateWindow", functions.CreateWindow);
        Find(library, file, "SDL_DestroyWindow", functions.DestroyWindow);
        Find(library, file, "SDL_GetWindowSize", functions.GetWindowSize);
        Find(library, file, "SDL_GL_SetAttribute", functions.GL_SetAttribute);
        Find(library, file, "SDL_GL_CreateContext", functions.GL_CreateContext);
        Find(library, file, "SDL_GL_DeleteContext", functions.GL_DeleteContext);
        Find(library, file, "SDL_GL_MakeCurrent", functions.GL_MakeCurrent);
        Find(library, file, "SDL_GL_SetSwapInterval", functions.GL_SetSwapInterval);
        Find(library, file, "SDL_GL_SwapWindow", functions.GL_SwapWindow);
        Find(library, file, "SDL_GL_GetDrawableSize", functions.GL_GetDrawableSize);
        Find(library, file, "SDL_PollEvent", functions.PollEvent);
        Find(library, file, "SDL_OpenURL", functions.OpenURL);
        Find(library, file, "SDL_SetClipboardText", functions.SetClipboardText);
        Find(library, file, "SDL_GetClipboardText", functions.GetClipboardText);
        Find(library, file, "SDL_OpenAudioDevice", functions.OpenAudioDevice);
        Find(library, file, "SDL_CloseAudioDevice", functions.CloseAudioDevice);
        Find(library, file, "SDL_PauseAudioDevice", functions.PauseAudioDevice);
        Find(library, file, "SDL_QueueAudio", functions.QueueAudio);
        Find(library, file, "SDL_GetQueuedAudioSize", functions.GetQueuedAudioSize);
        Find(library, file, "SDL_RWFromConstMem", functions.RWFromConstMem);
        Find(library, file, "SDL_LoadWAV_RW", functions.LoadWAV_RW);
        Find(library, file, "SDL_FreeWAV", functions.FreeWAV);
        Find(library, file, "SDL_NewAudioStream", functions.NewAudioStream);
        Find(library, file, "SDL_AudioStreamPut", functions.AudioStreamPut);
        Find(library, file, "SDL_AudioStreamFlush", functions.AudioStreamFlush);
        Find(library, file, "SDL_AudioStreamAvailable", functions.AudioStreamAvailable);
        Find(library, file, "SDL_AudioStreamGet", functions.AudioStreamGet);
        Find(library, file, "SDL_FreeAudioStream", functions.FreeAudioStream);
    } catch (...) {
        // The handle is known only in this function, so it must be released before the error goes
        // on; the partly filled table is dropped with it.
        dlclose(library);
        throw;
    }
    // The handle is not kept, so the library stays loaded and the pointers stay valid.
    return functions;
}

const Functions& Load() {
    // The process's one SDL: opened once, kept until the process ends (SDL cannot be unloaded
    // safely while its threads or atexit handlers may run).
    static std::optional<Functions> loaded;
    if (!loaded) {
        // If Open throws, nothing is stored, and the next call tries again.
        loaded = Open(kFile);
    }
    return *loaded;
}

} // namespace SdlLibrary
