# The native tree builds with the flags Debian builds its packages with, as
# dpkg-buildflags gives them with every hardening feature on (fortify, stack
# protector, relro, bind now), so the packaged hack is hardened as Debian's own
# binaries are and the tests run the same objects. They go first, as
# debhelper's CFLAGS would: the build type's flags and ours come after them.
# -D_FORTIFY_SOURCE needs optimisation; dpkg's -O2 gives it to every build type.
# The fuzzers build with clang on their own flags and take none of these.
option(ORBIVANE_DEBIAN_BUILD_FLAGS "Build natively with dpkg-buildflags' hardened flags" ON)
find_program(ORBIVANE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ORBIVANE_DEBIAN_BUILD_FLAGS OR CMAKE_CROSSCOMPILING OR NOT ORBIVANE_DPKG_BUILDFLAGS)
  return()
endif()

# One of dpkg-buildflags' sets (CFLAGS, CPPFLAGS, ...) into <variable>. Run from
# the source tree, its -ffile-prefix-map turns the tree's paths into ".".
function(orbivane_dpkg_buildflags variable set)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${ORBIVANE_DPKG_BUILDFLAGS} --get ${set}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${flags}" PARENT_SCOPE)
endfunction()

orbivane_dpkg_buildflags(debian_cppflags CPPFLAGS)
orbivane_dpkg_buildflags(debian_cflags CFLAGS)
orbivane_dpkg_buildflags(debian_cxxflags CXXFLAGS)
orbivane_dpkg_buildflags(debian_ldflags LDFLAGS)
# Normal variables over the cache's: each configure starts again from what the
# user set, so the flags are never added twice.
set(CMAKE_C_FLAGS "${debian_cflags} ${debian_cppflags} ${CMAKE_C_FLAGS}")
set(CMAKE_CXX_FLAGS "${debian_cxxflags} ${debian_cppflags} ${CMAKE_CXX_FLAGS}")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS "${debian_ldflags} ${CMAKE_${kind}_LINKER_FLAGS}")
endforeach()
message(STATUS "Native build flags from dpkg-buildflags: ${CMAKE_CXX_FLAGS} | ${debian_ldflags}")
