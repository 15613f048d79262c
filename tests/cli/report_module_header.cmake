# --module-header starts the input echo with the build, the wrapped project file and the units.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

file(COPY "${DATA}/reports/english_yield.qil" DESTINATION "${WORK}")
file(WRITE "${WORK}/header.txt"
  "DELK module build: 1.0.34\r\nProject File: english_yield.qil\r\n\r\nInput Units:  (ft) (psi)\r\n\r\n")
join_files("${WORK}/header.expected" "${WORK}/header.txt" "${DATA}/reports/english_yield.page0.txt")
run_report("${WORK}/header.out" rc err --record-results --module-header --page 0 english_yield.qil)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit ${rc}: ${err}")
endif()
expect_same_file("${WORK}/header.out" "${WORK}/header.expected" "module header")

# A name without blanks that does not fit beside the label goes on a line of its own.
set(long_name "a_project_file_with_a_very_long_name_and_no_blank_at_all_in_it.qil")
file(COPY_FILE "${DATA}/reports/metric.qil" "${WORK}/${long_name}")
file(WRITE "${WORK}/long-header.txt"
  "DELK module build: 1.0.34\r\nProject File:\r\n${long_name}\r\n\r\nInput Units:  (m) (MPa)\r\n\r\n")
join_files("${WORK}/long.expected" "${WORK}/long-header.txt" "${DATA}/reports/metric.page0.txt")
run_report("${WORK}/long.out" rc err --record-results --page 0 --module-header "${long_name}")
expect_same_file("${WORK}/long.out" "${WORK}/long.expected" "wrapped project file line")
