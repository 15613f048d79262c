# A file that cannot be opened gives the program's message and exit 1; bad arguments exit 2.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

run_report("${WORK}/missing.out" rc err "${WORK}/no such project.qil")
if(NOT rc EQUAL 1 OR err STREQUAL "")
  message(FATAL_ERROR "missing file: exit ${rc}, message '${err}'")
endif()

file(WRITE "${WORK}/old.qil" "DELK_101\r\n 0 \r\nOld\r\n")
run_report("${WORK}/old.out" rc err "${WORK}/old.qil")
if(NOT rc EQUAL 1 OR NOT err STREQUAL "Invalid DELK file format. File can not be opened.\n")
  message(FATAL_ERROR "refused format: exit ${rc}, message '${err}'")
endif()
expect_nothing_printed("${WORK}/old.out" "refused format")

# A project file cut short in its record values.
file(READ "${DATA}/reports/english_yield.qil" whole)
string(SUBSTRING "${whole}" 0 400 cut)
file(WRITE "${WORK}/cut.qil" "${cut}")
run_report("${WORK}/cut.out" rc err "${WORK}/cut.qil")
if(NOT rc EQUAL 1 OR err STREQUAL "")
  message(FATAL_ERROR "truncated file: exit ${rc}, message '${err}'")
endif()

set(project "${DATA}/reports/english_yield.qil")
foreach(bad_args "" "--page;2;${project}" "--page" "--frobnicate;${project}" "${project};${project}" "--save-as")
  run_report("${WORK}/bad.out" rc err ${bad_args})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^usage: delk-report")
    message(FATAL_ERROR "arguments '${bad_args}': exit ${rc}, message '${err}'")
  endif()
endforeach()

# A save that cannot be written is an error, and the pages are not printed as if all went well.
run_report("${WORK}/nosave.out" rc err --save-as "${WORK}/no such folder/copy.qil" "${project}")
if(NOT rc EQUAL 1 OR err STREQUAL "")
  message(FATAL_ERROR "failed save: exit ${rc}, message '${err}'")
endif()
