# By default delk-report takes the parameters dialog's path: the secondary-support results on
# the design page are the dialog's live read-outs, not the zeros a project file leaves in the
# record; a project the dialog's validation refuses prints its messages and exits 3.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

function(expect_lines NAME)
  set(project "${DATA}/params/${NAME}.qil")
  run_report("${WORK}/${NAME}.page1.out" rc err --page 1 "${project}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NAME}: exit ${rc}: ${err}")
  endif()
  file(READ "${WORK}/${NAME}.page1.out" page)
  foreach(line ${ARGN})
    string(FIND "${page}" "${line}\n" at)  # reading into a CMake string drops the CRs
    if(at EQUAL -1)
      message(FATAL_ERROR "${NAME}: no line '${line}' on the design page")
    endif()
  endforeach()
endfunction()

expect_lines(english_default
  "Rock Load.................................................10.0 (tons/ft)"
  "Cable Bolt System Support Capacity........................10.6 (tons/ft)"
  "Cable Bolt System Stability Factor........................1.06"
  "Rock Load.................................................183 (tons)"
  "Cable Bolt System Support Capacity........................264 (tons)"
  "Cable Bolt System Stability Factor........................1.44")
expect_lines(metric_default
  "Rock Load.................................................335.1 (kN/m)"
  "Cable Bolt System Support Capacity........................472.0 (kN/m)"
  "Cable Bolt System Stability Factor........................1.41"
  "Rock Load.................................................2213 (kN)"
  "Cable Bolt System Support Capacity........................2360 (kN)"
  "Cable Bolt System Stability Factor........................1.07")

# --record-results keeps the record's own results: zeros straight after opening a file.
run_report("${WORK}/record.out" rc err --record-results --page 1 "${DATA}/params/english_default.qil")
file(READ "${WORK}/record.out" page)
string(FIND "${page}" "Cable Bolt System Support Capacity........................0.0 (tons/ft)\n" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "--record-results: exit ${rc}, the stored zero is not printed: ${err}")
endif()

# Validation refuses: one message per failing section, in order, and no page.
run_report("${WORK}/refused.out" rc err "${DATA}/params/english_refused.qil")
if(NOT rc EQUAL 3 OR NOT err STREQUAL "Invalid CMRR\nInvalid rock load height\n")
  message(FATAL_ERROR "refused project: exit ${rc}, messages '${err}'")
endif()
expect_nothing_printed("${WORK}/refused.out" "refused project")
