/*
 * Checks how SDL2 is opened at run time, on failure and on success. Open must throw a LoadError
 * naming the file and the failing step, and Load must hand every caller in the test the same
 * table.
 */
#include "platform/sdl/SdlLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SdlLibrary, AFileThatIsNotSdl2IsAnErrorNamingWhatFailed) {
    struct Case {
        const char* file;
        const char* error;
    };
    // zlib is on every machine that builds the project; it has none of SDL's functions.
    for (const Case& each : {Case{"libno-such-sdl.so.0", "SDL2 could not be loaded (libno-such-sdl.so.0"},
                             Case{"libz.so.1", "SDL2 (libz.so.1) has no function SDL_GetError"}}) {
        try {
            SdlLibrary::Open(each.file);
            ADD_FAILURE() << each.file << " was opened";
        } catch (const SdlLibrary::LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(each.error), std::string::npos) << error.what();
        }
    }
}

TEST(SdlLibrary, LoadsSdl2OnceAndItsFunctionsRun) {
    const SdlLibrary::Functions& sdl = SdlLibrary::Load();
    EXPECT_EQ(&SdlLibrary::Load(), &sdl);
    // SDL's error text works without SDL_Init or any subsystem, so this proves the functions run
    // even without a display or sound device.
    sdl.SetError("%s", "no error at all");
    EXPECT_EQ(std::string(sdl.GetError()), "no error at all");
}

} // namespace
