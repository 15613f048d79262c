# Hostile input: a device, a FIFO without a writer, an endless pipe, a file over the size limit
# and a file of millions of empty lines each end at once with exit 1 and a clear message, in
# bounded memory (the tool runs with 1 GB of address space).
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

# Runs delk-report FILE under a memory limit and a time limit; fails unless it exits 1 with a
# message matching PATTERN.
function(expect_refused WHAT FILE PATTERN)
  execute_process(COMMAND sh -c "ulimit -v 1000000; exec \"$0\" \"$1\"" "${DELK_REPORT}" "${FILE}"
    OUTPUT_FILE "${WORK}/hostile.out" ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 10)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${PATTERN}")
    message(FATAL_ERROR "${WHAT}: exit ${rc}, message '${err}'")
  endif()
  expect_nothing_printed("${WORK}/hostile.out" "${WHAT}")
endfunction()

expect_refused("/dev/zero" "/dev/zero" "^Path/File access error: /dev/zero is not a regular file\n$")

file(REMOVE "${WORK}/fifo.qil")
execute_process(COMMAND mkfifo "${WORK}/fifo.qil" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
expect_refused("FIFO" "${WORK}/fifo.qil" "is not a regular file\n$")

# An endless pipe on standard input: refused without reading it.
execute_process(COMMAND yes DELK_105
  COMMAND sh -c "ulimit -v 1000000; exec \"$0\" /dev/stdin" "${DELK_REPORT}"
  OUTPUT_FILE "${WORK}/pipe.out" ERROR_VARIABLE err RESULTS_VARIABLE results TIMEOUT 10)
list(GET results 1 rc)
if(NOT rc EQUAL 1 OR NOT err MATCHES "is not a regular file")
  message(FATAL_ERROR "endless pipe: exit ${rc}, message '${err}'")
endif()

# 100 million empty lines after the tag: over the size limit, refused before it is read.
set(big "${WORK}/lines.qil")
execute_process(COMMAND sh -c "printf 'DELK_105\\n' > \"$0\"; head -c 100000000 /dev/zero | tr '\\0' '\\n' >> \"$0\"" "${big}")
file(SIZE "${big}" size)
if(size LESS 100000000)
  message(FATAL_ERROR "the large file was not made (${size} bytes)")
endif()
expect_refused("100 million lines" "${big}" "is larger than 64 MB")

# Within the limit, 30 million empty lines: the open fails on line 2 without looking further.
execute_process(COMMAND sh -c "printf 'DELK_105\\n' > \"$0\"; head -c 30000000 /dev/zero | tr '\\0' '\\n' >> \"$0\"" "${big}")
expect_refused("30 million lines" "${big}" "line 2: \"\" is not a number \\(the unit system\\)")
file(REMOVE "${big}")

# A value line of 20 MB: the message quotes only its start.
file(READ "${DATA}/reports/english_yield.qil" whole)
string(FIND "${whole}" "##EndDesc##" at)
math(EXPR head_length "${at} + 13")
string(SUBSTRING "${whole}" 0 ${head_length} head)
file(WRITE "${WORK}/long.qil" "${head}")
execute_process(COMMAND sh -c "head -c 20000000 /dev/zero | tr '\\0' '7' >> \"$0\"" "${WORK}/long.qil")
execute_process(COMMAND "${DELK_REPORT}" "${WORK}/long.qil"
  OUTPUT_FILE "${WORK}/long.out" ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 10)
string(LENGTH "${err}" err_length)
if(NOT rc EQUAL 1 OR err_length GREATER 300 OR NOT err MATCHES "7777777777… is too large")
  message(FATAL_ERROR "long value: exit ${rc}, ${err_length} characters of message")
endif()
file(REMOVE "${WORK}/long.qil")
