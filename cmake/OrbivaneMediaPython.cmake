# The Python the picture and soundtrack tools run on: Debian's interpreter, which has
# the numpy and PIL modules the set-up installs (another python3 first on PATH may lack
# them).
find_program(ORBIVANE_MEDIA_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH
  DOC "Python 3 with numpy and PIL, for the media generators and their checks")
if(NOT ORBIVANE_MEDIA_PYTHON)
  message(FATAL_ERROR "No /usr/bin/python3: run scripts/setup.sh")
endif()
execute_process(COMMAND ${ORBIVANE_MEDIA_PYTHON} -c "import numpy, PIL"
  RESULT_VARIABLE media_python_lacks_modules OUTPUT_QUIET ERROR_QUIET)
if(media_python_lacks_modules)
  message(FATAL_ERROR "${ORBIVANE_MEDIA_PYTHON} lacks numpy or PIL: run scripts/setup.sh")
endif()
