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
# The cost inputs make the trip too: rows 1.2 m apart come back 3.9 ft apart and 11.9 tonnes a
# metre 4.0 tons a foot, and the cost page is per foot and per ton again.
run_report("${WORK}/back.name.out" rc err --convert --save-as "${WORK}/out/back.qil" "${metric}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "converted back and saved: exit ${rc}: ${err}")
endif()
run_report("${WORK}/back.cost.out" rc err --cost "${WORK}/out/back.qil")
file(STRINGS "${WORK}/back.cost.out" lines REGEX "^(OUTPUT TABLE|Consumables)")
string(REPLACE "\r" "" lines "${lines}")
if(NOT rc EQUAL 0 OR NOT lines STREQUAL "OUTPUT TABLE               $/Bolt      $/ft   $/shift     $/ton;Consumables Cost:            5.72      5.87   1717.00      1.47")
  message(FATAL_ERROR "converted back, cost page: exit ${rc}, '${lines}': ${err}")
endif()

# A value whose converted result is beyond a float: refused, nothing written.
file(REMOVE "${WORK}/overflow.qil")
run_report("${WORK}/overflow.out" rc err --convert --save-as "${WORK}/overflow.qil" "${DATA}/tools/convert_overflow.qil")
if(NOT rc EQUAL 1 OR NOT err STREQUAL "Error in the Conversion Procedure. Call technical support\n"
   OR EXISTS "${WORK}/overflow.qil")
  message(FATAL_ERROR "overflow: exit ${rc}, messages '${err}'")
endif()
expect_nothing_printed("${WORK}/overflow.out" "overflow")

# Each value converts by its factor, a standard choice too, and the conversion says nothing
# more: a value the other system's list lacks (the 26.4 ton cable is 234.87 kN, listed as 235)
# is for the user to choose in Parameters, where the converted project is refused until then.
run_report("${WORK}/only_cable.name.out" rc err --convert --save-as "${WORK}/only_cable.metric.qil"
           "${DATA}/reports/only_cable.qil")
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "only_cable: conversion exit ${rc}, messages '${err}'")
endif()
run_report("${WORK}/only_cable.page1.out" rc err --page 1 "${WORK}/only_cable.metric.qil")
if(NOT rc EQUAL 3 OR NOT err STREQUAL "Cable Capacity not Selected from Available Options\n")
  message(FATAL_ERROR "only_cable: converted project's page 1: exit ${rc}, messages '${err}'")
endif()

# The cables the design uses: a metric design's by their capacity, whatever flag its file holds
# (the entry cable's says by diameter); an English cable by diameter as its list row's capacity.
foreach(case "metric;1;Cable Bolt Capacity.......................................66.32 (tons)\;Cable Bolt Capacity.......................................26.42 (tons)"
             "only_cable;0;Cable Bolt Capacity.......................................234.9 (kN)\;Cable Bolt Capacity.......................................234.87 (kN)")
  list(GET case 0 name)
  list(GET case 1 units)
  list(GET case 2 expected)
  set(converted "${WORK}/${name}.cables.qil")
  run_report("${WORK}/${name}.cables.name.out" rc err --convert --save-as "${converted}" "${DATA}/reports/${name}.qil")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: conversion exit ${rc}: ${err}")
  endif()
  run_report("${WORK}/${name}.cables.page0.out" rc err --record-results --page 0 "${converted}")
  file(STRINGS "${WORK}/${name}.cables.page0.out" cables REGEX "^Cable Bolt (Diameter|Capacity)")
  if(NOT cables STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: converted cables '${cables}'")
  endif()
endforeach()
