# Sets fuzz_jpeg_includes (compile flags), fuzz_jpeg_library (what to link) and
# fuzz_jpeg_target (what to wait for): an instrumented static libjpeg built from
# the libjpeg-turbo source under build/deps/src, or the system's -ljpeg.
find_program(ORBIVANE_CLANG NAMES clang clang-14)
file(GLOB jpeg_source_candidates LIST_DIRECTORIES true
     ${CMAKE_SOURCE_DIR}/build/deps/src/libjpeg-turbo-*)
set(jpeg_source "")
foreach(candidate IN LISTS jpeg_source_candidates)
  if(IS_DIRECTORY ${candidate} AND EXISTS ${candidate}/jpeglib.h)
    set(jpeg_source ${candidate})
  endif()
endforeach()

if(NOT ORBIVANE_CLANG OR NOT jpeg_source)
  message(STATUS "No libjpeg-turbo source or clang: the image fuzzer uses the system's libjpeg")
  set(fuzz_jpeg_includes "")
  set(fuzz_jpeg_library -ljpeg)
  set(fuzz_jpeg_target "")
  return()
endif()

include(ExternalProject)
set(fuzz_jpeg_build ${CMAKE_CURRENT_BINARY_DIR}/libjpeg)
ExternalProject_Add(fuzz_libjpeg
  SOURCE_DIR ${jpeg_source}
  BINARY_DIR ${fuzz_jpeg_build}
  CMAKE_ARGS
    -DCMAKE_C_COMPILER=${ORBIVANE_CLANG}
    "-DCMAKE_C_FLAGS=-g -O1 -fsanitize=address,fuzzer-no-link"
    -DCMAKE_BUILD_TYPE=
    -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_jpeg_build} --target jpeg-static
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${fuzz_jpeg_build}/libjpeg.a
  LOG_CONFIGURE ON
  LOG_BUILD ON)
# The build tree's jconfig.h goes with the source's jpeglib.h.
set(fuzz_jpeg_includes -I${fuzz_jpeg_build} -I${jpeg_source})
set(fuzz_jpeg_library ${fuzz_jpeg_build}/libjpeg.a)
set(fuzz_jpeg_target fuzz_libjpeg)
