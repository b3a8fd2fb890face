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

# Debug builds keep full debug information, compressed: build folders of every test program stay a
# fraction of the size, and sanitizer reports still name files and lines.
add_compile_options($<$<CONFIG:Debug>:-gz>)
add_link_options($<$<CONFIG:Debug>:-gz>)
