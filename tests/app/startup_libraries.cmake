# The program starts without the libraries its modules bring (network, help, charts, SVG, print
# support, the spreadsheet writer): they load with their module when first used, and a direct
# link would make every start pay for them again. The same check keeps a module from needing
# the libraries of another (LIBRARIES, separated by ";").
# Usage: cmake -DREADELF=<readelf> -DPROGRAM=<delk> [-DLIBRARIES=<names>] -P startup_libraries.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${READELF} -d ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE dynamic ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${PROGRAM} failed: ${err}")
endif()
if(NOT dynamic MATCHES "NEEDED")
  message(FATAL_ERROR "${PROGRAM} lists no needed libraries at all:\n${dynamic}")
endif()
set(faults "")
if(NOT DEFINED LIBRARIES)
  set(LIBRARIES libQt6Network libQt6Help libQt6Charts libQt6Svg libQt6PrintSupport libxlsxwriter)
endif()
foreach(library ${LIBRARIES})
  if(dynamic MATCHES "\\[${library}[.-]")
    string(APPEND faults "\n  ${library}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${PROGRAM} needs at start a library that belongs to a module:${faults}")
endif()
