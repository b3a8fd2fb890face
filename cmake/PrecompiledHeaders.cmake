# Precompiled headers (GCC builds): the standard library and glm, which nearly every file includes, and
# in test programs GoogleTest and the engine's core headers too, are parsed once per build instead of
# once per file. Two are made per build folder, one for the libraries (and benchmarks) and one for the
# test programs, each by the first target of its kind that stands on the engine; every later one reuses
# it. GCC's precompiled headers are large (100 to 160 MB each), so one per target would cost gigabytes.
# Every target of the project has the same compile options, which reuse needs; GCC refuses a header
# made with other ones (-Winvalid-pch, an error here), so a mismatch stops the build instead of quietly
# parsing it all again.
#
# A precompiled header is included ahead of every file, so it can hide an include that a file forgot.
# Every file still includes what it uses: the clang builds (the `dev` preset, the fuzz build) are made
# without them and so stop on a header that is not self-contained. What a precompiled header holds is
# compiled as a system header, without warnings; that is why the engine's headers are in the test
# programs' one only, and the libraries' own files keep compiling them with every warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ov_pch_default ON)
else()
  set(ov_pch_default OFF)
endif()
option(OV_PRECOMPILED_HEADERS "Precompile the headers most files include" ${ov_pch_default})

set(OV_PCH_LIBRARY_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdlib> <filesystem> <fstream> <functional>
  <limits> <map> <memory> <optional> <sstream> <stdexcept> <string> <string_view> <unordered_map>
  <utility> <variant> <vector>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp> <glm/gtc/quaternion.hpp>)
set(OV_PCH_TEST_HEADERS
  ${OV_PCH_LIBRARY_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
  [["platform/log/Log.h"]] [["platform/engine/core/World.h"]] [["platform/engine/core/SceneObject.h"]]
  [["platform/engine/core/Transform.h"]])

# Whether target is wanted or links it, directly or through the targets it links.
function(ov_target_reaches result target wanted)
  set(${result} FALSE PARENT_SCOPE)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current STREQUAL wanted)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
endfunction()

# Gives target the precompiled header of its kind (a library or benchmark; TESTS: a test program), when
# it stands on the engine: made here for the first such target, reused by the later ones.
#   ov_precompile_headers(<target> [TESTS])
function(ov_precompile_headers target)
  if(NOT OV_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  ov_target_reaches(uses_engine ${target} platform_engine)
  if(NOT uses_engine)
    return()
  endif()
  if(ARG_TESTS)
    set(kind TEST)
  else()
    set(kind LIBRARY)
  endif()
  get_property(host GLOBAL PROPERTY OV_PCH_${kind}_HOST)
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    set_property(GLOBAL PROPERTY OV_PCH_${kind}_HOST ${target})
    target_precompile_headers(${target} PRIVATE ${OV_PCH_${kind}_HEADERS})
  endif()
endfunction()
