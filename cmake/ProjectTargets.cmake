# One library target per folder: every .cpp below the folder (its tests/ excepted) is compiled into it,
# headers are included by their path from the repository root ("foundation/signals/ASignal.h"), and
# the folder's tests/ become one test executable named <target>_tests. A library made of several
# subsystem folders (framework/kernel, framework/ui, ...) has a test executable per subsystem instead:
# <folder>/<subsystem>/tests/ becomes <target>_<subsystem>_tests.
#
# A library's program/ folder holds the main of the executable that the library's folder adds beside it
# (not compiled into the library).
#
# A library's test_support/ folder holds header-only helpers its tests share with the tests of the
# layers above it: the target <target>_test_support, linked to the library's own test executables and
# named in the TEST_DEPS of a higher library whose tests use it. Its headers include the library, its
# DEPS and the test support it names in TEST_DEPS, never a test folder. A benchmark may name it in its
# DEPS too (it exists in a build with benchmarks and without tests): there only the headers that do not
# include GoogleTest are usable.
#
#   ov_add_library(<target> [DEPS <targets...>] [TEST_DEPS <targets...>] [GPU_TESTS])
#
# GPU_TESTS: the tests open an off-screen OpenGL context. Under LeakSanitizer they read the suppressions
# of cmake/lsan-gpu.supp (the GL driver's one-time allocations, which it never frees). The unwinder
# stays the fast one: the slow one deadlocks against llvmpipe's code generator, which allocates while
# it holds the unwinder's lock. Thread-local storage is not scanned (use_tls=0): this toolchain's
# LeakSanitizer misreads the dynamic TLS of the libraries the driver loads and crashes; what is held
# only there (SDL's and the loader's per-thread blocks) is suppressed instead.
#
# Every dependency must be a target that is already defined (a lower layer, or an imported target of a
# system package): a name that is not a target stops the configuration, instead of being passed to the
# linker as a library name. A layer that does not exist yet is simply not named.
#
# Dependencies are linked PUBLIC, so a target compiles against its dependencies' dependencies too; the
# include rule is stricter: a file includes headers only of its own target and of the targets its target
# names in DEPS (a test file also of TEST_DEPS). scripts/check-includes enforces it, and reports project
# targets that are named but never included.
function(ov_require_targets owner)
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${owner} depends on '${dep}', which is not a target defined before it "
                          "(a misspelt name, or a layer added after this one in the top CMakeLists.txt).")
    endif()
  endforeach()
endfunction()

# A test executable of every .cpp below tests_dir, when there is any.
# With OV_GPU_TESTS set by the caller, the tests get the GPU tests' leak suppressions.
function(ov_add_test_executable name tests_dir)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${tests_dir}/*.cpp)
  if(test_sources)
    add_executable(${name} ${test_sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    ov_apply_project_options(${name})
    ov_precompile_headers(${name} TESTS)
    set(gpu_properties "")
    if(OV_GPU_TESTS)
      set(gpu_properties ENVIRONMENT_MODIFICATION
        "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan-gpu.supp:use_tls=0")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "OV_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${gpu_properties})
  endif()
endfunction()

function(ov_add_library target)
  cmake_parse_arguments(ARG "GPU_TESTS" "" "DEPS;TEST_DEPS" ${ARGN})
  set(OV_GPU_TESTS ${ARG_GPU_TESTS})
  ov_require_targets(${target} ${ARG_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "/fuzz/")
  list(FILTER sources EXCLUDE REGEX "/test_support/")
  list(FILTER sources EXCLUDE REGEX "/program/")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    ov_apply_project_options(${target})
    ov_precompile_headers(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()

  set(test_support "")
  if((OV_BUILD_TESTS OR OV_BUILD_BENCHMARKS) AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/test_support)
    set(test_support ${target}_test_support)
    set(lower_support ${ARG_TEST_DEPS})
    list(FILTER lower_support INCLUDE REGEX "_test_support$")
    ov_require_targets(${test_support} ${lower_support})
    add_library(${test_support} INTERFACE)
    target_link_libraries(${test_support} INTERFACE ${target} ${lower_support})
    if(OV_BUILD_TESTS)
      target_link_libraries(${test_support} INTERFACE GTest::gtest)
    endif()
  endif()
  if(OV_BUILD_TESTS)
    ov_require_targets(${target}_tests ${ARG_TEST_DEPS})
    ov_add_test_executable(${target}_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests ${target} ${test_support}
      ${ARG_TEST_DEPS})
    file(GLOB subsystem_tests LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/tests)
    foreach(tests_dir IN LISTS subsystem_tests)
      get_filename_component(subsystem_dir ${tests_dir} DIRECTORY)
      get_filename_component(subsystem ${subsystem_dir} NAME)
      ov_add_test_executable(${target}_${subsystem}_tests ${tests_dir} ${target} ${test_support}
        ${ARG_TEST_DEPS})
    endforeach()
  endif()
endfunction()

# Sources the compiler must refuse, each with the reason it must give: each case is a test that
# builds its file against the target and passes when the compiler stops with that message.
#   ov_add_refused_sources(<target> "<file>|<message>" ...)
function(ov_add_refused_sources target)
  if(NOT OV_BUILD_TESTS)
    return()
  endif()
  foreach(case IN LISTS ARGN)
    string(FIND "${case}" "|" split)
    string(SUBSTRING "${case}" 0 ${split} file)
    math(EXPR after "${split} + 1")
    string(SUBSTRING "${case}" ${after} -1 message)
    get_filename_component(name ${file} NAME_WE)
    set(check ${target}_refuses_${name})
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${file})
    target_link_libraries(${check} PRIVATE ${target})
    add_test(NAME ${target}.Refuses${name}
      COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${check})
    # The builds share the build tree's records with each other.
    set_tests_properties(${target}.Refuses${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}"
      RESOURCE_LOCK ov_build_tree)
  endforeach()
endfunction()

# A Google Benchmark program from the sources given.
#   ov_add_benchmark(<name> SOURCES <files...> DEPS <targets...>)
function(ov_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  ov_require_targets(${name} ${ARG_DEPS})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  ov_apply_project_options(${name})
  ov_precompile_headers(${name})
endfunction()

# A libFuzzer program (clang only), built when OV_BUILD_FUZZERS is on; scripts/fuzz builds and runs
# them. The rest of that build is instrumented for coverage there.
#   ov_add_fuzzer(<name> SOURCES <files...> DEPS <targets...>)
function(ov_add_fuzzer name)
  if(NOT OV_BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  ov_require_targets(${name} ${ARG_DEPS})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  ov_apply_project_options(${name})
endfunction()
