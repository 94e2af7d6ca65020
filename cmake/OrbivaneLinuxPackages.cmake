# Finds what the native Linux hack links against: X11, OpenGL through GLX,
# FreeType with fontconfig, GStreamer. Sets ORBIVANE_LINUX_HACK when all are
# there (scripts/setup.sh installs them); without them the hack is left out.
option(ORBIVANE_LINUX_HACK_WANTED "Build the native XScreenSaver hack" ON)
set(ORBIVANE_LINUX_HACK OFF)
if(ORBIVANE_LINUX_HACK_WANTED AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(OpenGL_GL_PREFERENCE GLVND)
  find_package(X11 QUIET)
  find_package(OpenGL QUIET COMPONENTS OpenGL GLX)
  find_package(Freetype QUIET)
  find_package(Fontconfig QUIET)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(GSTREAMER QUIET IMPORTED_TARGET gstreamer-1.0)
  endif()
  if(X11_FOUND AND OpenGL_OpenGL_FOUND AND OpenGL_GLX_FOUND AND Freetype_FOUND
     AND Fontconfig_FOUND AND GSTREAMER_FOUND)
    set(ORBIVANE_LINUX_HACK ON)
  else()
    message(STATUS "Native hack left out: X11, GL/GLX, FreeType, fontconfig or "
                   "GStreamer development files missing (run scripts/setup.sh)")
  endif()
endif()
