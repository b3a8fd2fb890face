# One library target per folder: every .cpp below the folder (its tests/ excepted) is compiled into it,
# headers are included by their path from the repository root ("foundation/signals/ASignal.h"), and
# the folder's tests/ become one test executable named <target>_tests.
#
#   ov_add_library(<target> [DEPS <targets...>] [TEST_DEPS <targets...>])

# A project target named in DEPS that is not defined (its folder does not exist yet) is left out, so a
# folder can name the layers it will use before they land; lower layers are added first.
function(ov_existing_targets out)
  set(result "")
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep} OR NOT dep MATCHES "^(platform_|foundation$|framework_|idle_arcade$|GameCore$)")
      list(APPEND result ${dep})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(ov_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  ov_existing_targets(ARG_DEPS ${ARG_DEPS})
  ov_existing_targets(ARG_TEST_DEPS ${ARG_TEST_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "/fuzz/")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    ov_apply_project_options(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()

  if(OV_BUILD_TESTS)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(test_sources)
      add_executable(${target}_tests ${test_sources})
      target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
      ov_apply_project_options(${target}_tests)
      gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "OV_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
  endif()
endfunction()

# A Google Benchmark program from the sources given.
#   ov_add_benchmark(<name> SOURCES <files...> DEPS <targets...>)
function(ov_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  ov_apply_project_options(${name})
endfunction()
