# The one recipe for the program's pictures (textures, name labels, dialog bitmaps),
# used by the Windows tree for orbivane.scr and by the native tree for the hack.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/OrbivaneMediaPython.cmake)

# Draws the pictures into `generated_dir` and sets `stamp_variable` to the file that
# stands for them. They are redrawn only when a generator changes, not when one of
# the checks or sheets that sit beside the generators does.
function(orbivane_draw_pictures generated_dir stamp_variable)
  set(images_dir ${CMAKE_SOURCE_DIR}/tools/images)
  file(GLOB generator_sources CONFIGURE_DEPENDS ${images_dir}/*.py)
  list(FILTER generator_sources EXCLUDE REGEX
    "/(test_[^/]*|contact_sheet|moments_sheet|verify_images|image_checks|sky_checks|image_formats)\\.py$")
  set(stamp ${generated_dir}/images.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${ORBIVANE_MEDIA_PYTHON} -B ${images_dir}/make_images.py ${generated_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${generator_sources}
    COMMENT "Drawing the textures, name labels and dialog pictures")
  set(${stamp_variable} ${stamp} PARENT_SCOPE)
endfunction()
