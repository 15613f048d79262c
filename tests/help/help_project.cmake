# The help project tool: the program's own pages pass; a folder that lacks a page of the
# context table stops the build with a message naming it.
# Usage: cmake -DHELP_TOOL=<delk-helpproject> -DPAGES=<folder> -DCONTENTS=<file> -DWORK=<folder> -P help_project.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${HELP_TOOL} ${PAGES} ${CONTENTS} ${WORK}/good RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/good/DELK.qhp)
  message(FATAL_ERROR "the program's help pages were refused (${rc}): ${err}")
endif()
file(COPY ${PAGES}/ DESTINATION ${WORK}/pages)
file(REMOVE ${WORK}/pages/settings.html)
execute_process(COMMAND ${HELP_TOOL} ${WORK}/pages ${CONTENTS} ${WORK}/bad RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a missing help page was not refused")
endif()
if(NOT err MATCHES "help page settings.html of context 4100 is missing")
  message(FATAL_ERROR "the message does not name the missing page: ${err}")
endif()
