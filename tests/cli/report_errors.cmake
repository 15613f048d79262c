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
# Bad arguments: exit 2 and one message that names the argument at fault (";" separates the
# arguments, "|" the expected part of the message).
foreach(case
    "|no project file given"
    "--page;2;${project}|'2' is not a page for --page"
    "--page=2;${project}|'2' is not a page for --page"
    "--page|option '--page' needs a value"
    "--graph=12;${project}|'12' is not a graph for --graph"
    "--frobnicate;${project}|unknown option '--frobnicate'"
    "--bogus|unknown option '--bogus'"
    "--cost=yes;${project}|option '--cost' takes no value"
    "${project};other.qil|one project file only: 'other.qil'"
    "--cost;--convert;${project}|--cost and --convert cannot be combined"
    "--save-as|option '--save-as' needs a value")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts expected)
  run_report("${WORK}/bad.out" rc err ${parts})
  string(FIND "${err}" "delk-report: ${expected}" at)
  if(NOT rc EQUAL 2 OR NOT at EQUAL 0 OR NOT err MATCHES "\nTry 'delk-report --help' for more information.\n$")
    message(FATAL_ERROR "arguments '${parts}': exit ${rc}, message '${err}'")
  endif()
  expect_nothing_printed("${WORK}/bad.out" "arguments '${parts}'")
endforeach()

# --help and --version print on standard output and exit 0.
run_report("${WORK}/help.out" rc err --help)
file(READ "${WORK}/help.out" help)
if(NOT rc EQUAL 0 OR NOT help MATCHES "^usage: delk-report" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--help: exit ${rc}, '${help}' '${err}'")
endif()
run_report("${WORK}/version.out" rc err --version)
file(READ "${WORK}/version.out" version)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^delk-report [0-9]+\\.[0-9]+\\.[0-9]+\n$" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--version: exit ${rc}, '${version}' '${err}'")
endif()

# An option's value after "=" gives the same pages, byte for byte, as the value after a blank.
run_report("${WORK}/blank.out" rc err --page 1 --module-header "${project}")
run_report("${WORK}/equals.out" rc2 err2 --page=1 --module-header "${project}")
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "--page 1 / --page=1: exit ${rc} / ${rc2}: ${err} ${err2}")
endif()
expect_same_file("${WORK}/equals.out" "${WORK}/blank.out" "--page=1")
run_report("${WORK}/saved.out" rc err --page=0 "--save-as=${WORK}/saved copy.qil" "${project}")
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/saved copy.qil")
  message(FATAL_ERROR "--save-as=FILE: exit ${rc}: ${err}")
endif()

# A save that cannot be written is an error, and the pages are not printed as if all went well.
run_report("${WORK}/nosave.out" rc err --save-as "${WORK}/no such folder/copy.qil" "${project}")
if(NOT rc EQUAL 1 OR err STREQUAL "")
  message(FATAL_ERROR "failed save: exit ${rc}, message '${err}'")
endif()
