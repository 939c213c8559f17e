# horvel_add_test(NAME name SOURCES ... LIBS ... [LABELS ...] [WRAPPER command...]):
# one Qt Test executable registered with CTest, run through WRAPPER when given. Every test runs with HOME and the XDG folders in a
# fresh temporary directory, so that nothing touches the real user's settings or autostart folder,
# with SDL's silent audio driver, and on the offscreen platform unless it starts an X server of
# its own.
function(horvel_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS;WRAPPER" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test horvel_testsupport ${T_LIBS})
  horvel_set_warnings(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  add_test(NAME ${T_NAME}
           COMMAND ${T_WRAPPER} "${CMAKE_SOURCE_DIR}/tests/support/isolated-run" $<TARGET_FILE:${T_NAME}>)
  set(env "QT_QPA_PLATFORM=offscreen" "SDL_AUDIODRIVER=dummy"
          "HORVEL_BUILD_DIR=${CMAKE_BINARY_DIR}" "HORVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  # The sanitizers make everything several times slower, and the end-to-end tests start the
  # program many times over.
  set(timeout 300)
  if(HORVEL_SANITIZE)
    set(timeout 1200)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
