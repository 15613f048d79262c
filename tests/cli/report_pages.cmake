# delk-report prints the pages of every fixture project byte for byte.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

foreach(name ${FIXTURES})
  set(project "${DATA}/reports/${name}.qil")
  foreach(page 0 1)
    run_report("${WORK}/${name}.page${page}.out" rc err --record-results --page ${page} "${project}")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name} page ${page}: exit ${rc}: ${err}")
    endif()
    expect_same_file("${WORK}/${name}.page${page}.out" "${DATA}/reports/${name}.page${page}.txt" "${name} page ${page}")
  endforeach()

  # --page all is the default.
  write_all_pages(${name} "${WORK}/${name}.all.expected")
  run_report("${WORK}/${name}.all.out" rc err --record-results --page all "${project}")
  expect_same_file("${WORK}/${name}.all.out" "${WORK}/${name}.all.expected" "${name} all pages")
  run_report("${WORK}/${name}.default.out" rc err "${project}" --record-results)
  expect_same_file("${WORK}/${name}.default.out" "${WORK}/${name}.all.expected" "${name} default pages")
endforeach()
