# --convert converts to the other unit system: its pages, or with --save-as a file that opens
# again in the other system, under the name the conversion gave it.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

foreach(name english_default metric_default)
  run_report("${WORK}/${name}.page0.out" rc err --convert --record-results --page 0 "${DATA}/params/${name}.qil")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${rc}: ${err}")
  endif()
  expect_same_file("${WORK}/${name}.page0.out" "${DATA}/tools/${name}.converted.page0.txt" "${name} converted echo")
endforeach()

# There and back: the English default saved as metric, then converted back.
file(COPY "${DATA}/params/english_default.qil" DESTINATION "${WORK}/in")
set(metric "${WORK}/out/metric copy.qil")
file(REMOVE_RECURSE "${WORK}/out")
file(MAKE_DIRECTORY "${WORK}/out")
run_report("${WORK}/name.out" rc err --convert --save-as "${metric}" "${WORK}/in/english_default.qil")
file(READ "${WORK}/name.out" printed)
if(NOT rc EQUAL 0 OR NOT printed STREQUAL "${WORK}/in/Metric_english_default.qil\n")
  message(FATAL_ERROR "save as: exit ${rc}, printed '${printed}': ${err}")
endif()
file(STRINGS "${metric}" header LIMIT_COUNT 2)
list(GET header 1 units)
if(NOT units STREQUAL " 1 ")
  message(FATAL_ERROR "the saved project is not metric: '${units}'")
endif()
run_report("${WORK}/again.out" rc err --convert --record-results --page 0 "${metric}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "converted copy: exit ${rc}: ${err}")
endif()
file(STRINGS "${WORK}/again.out" lines REGEX "^(Depth of Cover|Roof Bolt Row Spacing)")
if(NOT lines STREQUAL "Depth of Cover............................................400 (ft);Roof Bolt Row Spacing.....................................3.9 (ft)")
  message(FATAL_ERROR "converted back: '${lines}'")
endif()

# A value whose converted result is beyond a float: refused, nothing written.
file(REMOVE "${WORK}/overflow.qil")
run_report("${WORK}/overflow.out" rc err --convert --save-as "${WORK}/overflow.qil" "${DATA}/tools/convert_overflow.qil")
if(NOT rc EQUAL 1 OR NOT err STREQUAL "Error in the Conversion Procedure. Call technical support\n"
   OR EXISTS "${WORK}/overflow.qil")
  message(FATAL_ERROR "overflow: exit ${rc}, messages '${err}'")
endif()
expect_nothing_printed("${WORK}/overflow.out" "overflow")

# A converted project keeps its standard choices where the other unit system's lists hold the
# same items (the 26.4 ton cable is the 235 kN one), so it passes its own checks; a choice that
# list lacks (grade 75 ksi is 517 MPa, not the listed 520) is named at the conversion.
foreach(case "only_cable;0;-" "english_yield;3;Roof bolt grade NOT selected from available options")
  list(GET case 0 name)
  list(GET case 1 expected)
  list(GET case 2 named)
  run_report("${WORK}/${name}.name.out" rc err --convert --save-as "${WORK}/${name}.metric.qil" "${DATA}/reports/${name}.qil")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: conversion exit ${rc}: ${err}")
  endif()
  if(NOT named STREQUAL "-" AND NOT err MATCHES "choose them in Input, Parameters.\n${named}")
    message(FATAL_ERROR "${name}: the conversion did not name '${named}': '${err}'")
  endif()
  run_report("${WORK}/${name}.page1.out" rc err --page 1 "${WORK}/${name}.metric.qil")
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "${name}: converted project's page 1: exit ${rc}, expected ${expected}: ${err}")
  endif()
endforeach()
