# A normal start writes nothing on standard error: the program starts on a fresh home (its
# first settings file, folders and disclaimer, answered as a screenshot run answers it), paints
# its main window and ends. The toolkit's own notes are muted, and the offscreen platform's
# remark about window size hints is not the program's.
# Usage: cmake -DPROGRAM=<delk> -DWORK=<scratch folder> -P quiet_start.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/home/.config" "XDG_CACHE_HOME=${WORK}/home/.cache"
          "XDG_DATA_HOME=${WORK}/home/.local/share" "XDG_RUNTIME_DIR=${WORK}/runtime"
          "QT_QPA_PLATFORM=offscreen" "QT_LOGGING_RULES=qt.*=false" "DELK_SCREENSHOT=${WORK}/shot.png"
          ${PROGRAM}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
string(REGEX REPLACE "This plugin does not support propagateSizeHints\\(\\)\n" "" err "${err}")
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "the program did not start and end: exit ${rc}, errors '${err}'")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "a normal start wrote on standard error:\n${err}")
endif()
