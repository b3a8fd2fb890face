# Compiler flags shared by every target of the project's own code.

function(ov_apply_project_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(OV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(OV_CLANG_TIDY)
    find_program(OV_CLANG_TIDY_EXE NAMES clang-tidy clang-tidy-14 REQUIRED)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${OV_CLANG_TIDY_EXE}")
  endif()
endfunction()

if(OV_SANITIZERS)
  list(JOIN OV_SANITIZERS "," ov_sanitizer_list)
  add_compile_options(-fsanitize=${ov_sanitizer_list} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ov_sanitizer_list})
endif()
