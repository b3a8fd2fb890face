# Every dependency comes from a Debian package; nothing is downloaded at build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(ZLIB REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL2's headers without the library: the program opens SDL2 itself when a window or sound first
# needs it (platform/sdl), so that a headless run never loads it. Tests and benchmarks that call SDL
# directly link PkgConfig::SDL2.
add_library(SDL2Headers INTERFACE IMPORTED)
set_target_properties(SDL2Headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SDL2_INCLUDE_DIRS}"
                                             INTERFACE_COMPILE_OPTIONS "${SDL2_CFLAGS_OTHER}")
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(OpenGL REQUIRED)
find_package(Freetype REQUIRED)

if(OV_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(OV_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
  pkg_check_modules(SIGCXX3 IMPORTED_TARGET sigc++-3.0)
endif()
