# horvel_set_warnings(target): the project's warning level, errors when HORVEL_WERROR is on.
function(horvel_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(HORVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
