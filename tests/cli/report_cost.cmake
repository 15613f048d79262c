# --cost prints the cost page of the cost dialog's Results; a refused box prints nothing.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

foreach(case "params/english_default" "params/metric_default" "tools/cost_typed_advance")
  get_filename_component(name "${case}" NAME)
  run_report("${WORK}/${name}.cost.out" rc err --cost "${DATA}/${case}.qil")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${rc}: ${err}")
  endif()
  expect_same_file("${WORK}/${name}.cost.out" "${DATA}/tools/${name}.cost.txt" "${name} cost page")
endforeach()

# A converted project prices in its new units: the cost inputs convert with the rest, and the
# page is headed per metre and tonne, or per foot and ton.
foreach(name english_default metric_default)
  set(converted "${WORK}/${name}.converted.qil")
  file(REMOVE "${converted}")
  run_report("${WORK}/${name}.converted.name.out" rc err --convert --save-as "${converted}" "${DATA}/params/${name}.qil")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: conversion exit ${rc}: ${err}")
  endif()
  run_report("${WORK}/${name}.converted.cost.out" rc err --cost "${converted}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} converted: exit ${rc}: ${err}")
  endif()
  expect_same_file("${WORK}/${name}.converted.cost.out" "${DATA}/tools/${name}.converted.cost.txt"
                   "${name} converted cost page")
endforeach()

run_report("${WORK}/refused.out" rc err --cost "${DATA}/tools/cost_refused.qil")
if(NOT rc EQUAL 3 OR NOT err STREQUAL "Invalid hours per shift\n")
  message(FATAL_ERROR "refused costs: exit ${rc}, messages '${err}'")
endif()
expect_nothing_printed("${WORK}/refused.out" "refused costs")

run_report("${WORK}/both.out" rc err --cost --convert "${DATA}/params/english_default.qil")
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--cost with --convert: exit ${rc}")
endif()
