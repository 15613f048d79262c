# The program's command line without any display: --help and --version print and exit 0, an
# unknown option is named on standard error with exit 2 (the toolkit's own options pass).
# Usage: cmake -DPROGRAM=<delk> -P command_line.cmake
cmake_minimum_required(VERSION 3.25)

function(run_delk OUT_VAR ERR_VAR RC_VAR)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          ${PROGRAM} ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  set(${OUT_VAR} "${out}" PARENT_SCOPE)
  set(${ERR_VAR} "${err}" PARENT_SCOPE)
  set(${RC_VAR} "${rc}" PARENT_SCOPE)
endfunction()

set(faults "")
# arguments | exit status | pattern of standard output | pattern of standard error
foreach(case
    "--version|0|^delk [0-9]+\\.[0-9]+\\.[0-9]+\n$|^$"
    "--help|0|^usage: delk \\[FILE\\]\n.*--version|^$"
    "-h|0|^usage: delk|^$"
    "project.qil;--version|0|^delk [0-9]|^$"
    "--bogus|2|^$|^delk: unknown option '--bogus'\nTry 'delk --help'"
    "-style;fusion;-x;project.qil|2|^$|^delk: unknown option '-x'\n"
    "-platform=offscreen;--frobnicate=1|2|^$|^delk: unknown option '--frobnicate=1'\n")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts err_pattern)
  list(POP_BACK parts out_pattern)
  list(POP_BACK parts expected_rc)
  run_delk(out err rc ${parts})
  if(NOT rc STREQUAL expected_rc OR NOT out MATCHES "${out_pattern}" OR NOT err MATCHES "${err_pattern}")
    string(APPEND faults "\n  delk ${parts}: exit ${rc}, output '${out}', errors '${err}'")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "command line:${faults}")
endif()
