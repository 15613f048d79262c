# delk-report --graph N prints the points of each of the ten graphs byte for byte ("X,Y" and
# CR LF a line); a graph without points prints nothing and exits 0; bad graph numbers exit 2
# and a project the dialog refuses exits 3.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

foreach(name english_default metric_default)
  foreach(graph 0 1 2 3 4 5 6 7 8 9)
    run_report("${WORK}/${name}.graph${graph}.out" rc err --graph ${graph} "${DATA}/params/${name}.qil")
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
      message(FATAL_ERROR "${name} graph ${graph}: exit ${rc}: ${err}")
    endif()
    expect_same_file("${WORK}/${name}.graph${graph}.out" "${DATA}/graphs/${name}.graph${graph}.txt"
                     "${name} graph ${graph}")
  endforeach()
endforeach()

# CMRR 64 under 400 ft of cover: graph 0 has no point, the other graphs have their curves.
set(project "${DATA}/graphs/english_cmrr64.qil")
run_report("${WORK}/cmrr64.graph0.out" rc err --graph 0 "${project}")
if(NOT rc EQUAL 0 OR NOT err MATCHES "^No curve: the roof rating lies above the range the cover allows")
  message(FATAL_ERROR "graph 0 without points: exit ${rc}, message '${err}'")
endif()
expect_nothing_printed("${WORK}/cmrr64.graph0.out" "graph 0 without points")
run_report("${WORK}/cmrr64.graph1.out" rc err --graph 1 "${project}")
file(SIZE "${WORK}/cmrr64.graph1.out" printed)
if(NOT rc EQUAL 0 OR printed EQUAL 0)
  message(FATAL_ERROR "graph 1 of the CMRR 64 project: exit ${rc}, ${printed} bytes")
endif()

foreach(bad_args "--graph;10;${project}" "--graph;-1;${project}" "--graph;x;${project}" "--graph")
  run_report("${WORK}/bad.out" rc err ${bad_args})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^delk-report: [^\n]*--graph")
    message(FATAL_ERROR "arguments '${bad_args}': exit ${rc}, message '${err}'")
  endif()
endforeach()

run_report("${WORK}/refused.out" rc err --graph 1 "${DATA}/params/english_refused.qil")
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "refused project: exit ${rc}")
endif()
expect_nothing_printed("${WORK}/refused.out" "refused project")
