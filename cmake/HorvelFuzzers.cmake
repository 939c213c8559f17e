# With HORVEL_BUILD_FUZZERS the whole build is instrumented for libFuzzer, with the address and
# undefined-behaviour sanitizers; only the fuzz targets link libFuzzer's own main().
if(HORVEL_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "HORVEL_BUILD_FUZZERS needs clang (configure with CXX=clang++)")
  endif()
  if(HORVEL_SANITIZE)
    message(FATAL_ERROR "HORVEL_BUILD_FUZZERS already turns the sanitizers on; leave HORVEL_SANITIZE off")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
