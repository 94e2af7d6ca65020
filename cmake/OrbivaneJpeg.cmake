# Provides Jpeg::jpeg, the libjpeg API: for Windows the static mingw build that
# scripts/setup.sh makes (or the one in ORBIVANE_JPEG_PREFIX), natively the system's.
if(TARGET Jpeg::jpeg)
  return()
endif()

if(WIN32)
  get_filename_component(default_prefix "${CMAKE_CURRENT_LIST_DIR}/../build/deps/mingw" ABSOLUTE)
  set(ORBIVANE_JPEG_PREFIX "${default_prefix}" CACHE PATH "Install prefix of libjpeg built for mingw-w64")
  set(jpeg_library "${ORBIVANE_JPEG_PREFIX}/lib/libjpeg.a")
  set(jpeg_include "${ORBIVANE_JPEG_PREFIX}/include")
  if(NOT EXISTS "${jpeg_library}" OR NOT EXISTS "${jpeg_include}/jpeglib.h")
    message(FATAL_ERROR "No mingw libjpeg in ${ORBIVANE_JPEG_PREFIX}: run scripts/setup.sh "
                        "or pass -DORBIVANE_JPEG_PREFIX=<prefix with lib/libjpeg.a>")
  endif()
  add_library(Jpeg::jpeg STATIC IMPORTED GLOBAL)
  set_target_properties(Jpeg::jpeg PROPERTIES
    IMPORTED_LOCATION "${jpeg_library}"
    INTERFACE_INCLUDE_DIRECTORIES "${jpeg_include}")
else()
  find_package(JPEG REQUIRED)
  add_library(Jpeg::jpeg INTERFACE IMPORTED GLOBAL)
  target_link_libraries(Jpeg::jpeg INTERFACE JPEG::JPEG)
endif()
