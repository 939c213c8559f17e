# horvel_set_warnings(target): the project's warning level, errors when HORVEL_WERROR is on.
function(horvel_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Qt's logging macros (qCInfo(category) << ...) call a variadic macro with no arguments.
    target_compile_options(${target} PRIVATE -Wno-gnu-zero-variadic-macro-arguments)
  endif()
  if(HORVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
