# Compiler flags shared by every target of the project's own code.

function(ov_apply_project_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  # SDL's compile flags define _REENTRANT for what stands on it; every target defines it, so that the
  # C library's headers read the same everywhere and one precompiled header serves every target.
  target_compile_definitions(${target} PRIVATE _REENTRANT)
  if(OV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(OV_SANITIZERS)
  list(JOIN OV_SANITIZERS "," ov_sanitizer_list)
  add_compile_options(-fsanitize=${ov_sanitizer_list} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ov_sanitizer_list})
endif()

# Debug builds keep full debug information, compressed: objects and test programs take about a fifth
# less disk, and sanitizer reports still name files and lines.
add_compile_options($<$<CONFIG:Debug>:-gz>)
add_link_options($<$<CONFIG:Debug>:-gz>)

# Linking a sanitized test program takes one to three gigabytes of memory: a few links at a time keep
# a parallel build within the machine's memory.
set(OV_LINK_JOBS 2 CACHE STRING "Programs and libraries linked at the same time")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS ov_link=${OV_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK ov_link)
