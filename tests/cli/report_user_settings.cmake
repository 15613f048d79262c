# delk-report computes with the catalogues of the settings file the program reads at start,
# $XDG_CONFIG_HOME/brindlecap/DELK.INI, which it only reads. The project's primary bolts are of
# a grade, and its entry cable of a diameter, that only the test's settings file lists.
include("${CMAKE_CURRENT_LIST_DIR}/common.inc")

set(home "${WORK}/home")
set(config "${home}/config")
set(ENV{HOME} "${home}")
set(ENV{XDG_CONFIG_HOME} "${config}")
set(ENV{XDG_CACHE_HOME} "${home}/cache")
set(ini "${config}/brindlecap/DELK.INI")
set(project "${DATA}/settings/user_catalogues.qil")
set(built_in_refusal "Roof bolt grade NOT selected from available options\nCable Diameter not Selected from Available Options\n")

# A home of the test's own, holding the settings file given (none for "" or "none"), or a
# folder under its name.
function(settings_file SOURCE)
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${config}/brindlecap")
  if(SOURCE STREQUAL "none")
  elseif(SOURCE STREQUAL "folder")
    file(MAKE_DIRECTORY "${ini}")
  elseif(SOURCE)
    file(COPY_FILE "${SOURCE}" "${ini}")
  endif()
endfunction()

# --help says which lists it uses.
run_report("${WORK}/help.out" rc err --help)
file(READ "${WORK}/help.out" help)
string(REPLACE "\n" " " help "${help}")
if(NOT help MATCHES "bolt lists, cable list and standing supports of the settings file the program reads at start, [$]XDG_CONFIG_HOME/brindlecap/DELK.INI")
  message(FATAL_ERROR "--help does not name the catalogues: '${help}'")
endif()

# Without a settings file the built-in lists: the grade is refused, as before.
settings_file("")
run_report("${WORK}/none.out" rc err "${project}")
if(NOT rc EQUAL 3 OR NOT err STREQUAL "${built_in_refusal}")
  message(FATAL_ERROR "no settings file: exit ${rc}, messages '${err}'")
endif()
expect_nothing_printed("${WORK}/none.out" "no settings file")
run_report("${WORK}/none.name.out" rc err --convert --save-as "${WORK}/none.converted.qil" "${project}")
file(READ "${WORK}/none.converted.qil" built_in_conversion)
file(READ "${DATA}/settings/user_catalogues.converted.qil" user_conversion)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR built_in_conversion STREQUAL user_conversion)
  message(FATAL_ERROR "no settings file: conversion exit ${rc}, messages '${err}', converted with the user's cable")
endif()

# With it: the pages, a graph and the conversion of the user's lists (the window's: see the
# window tests), and the file left as it was, alone in its folder.
settings_file("${DATA}/settings/user_catalogues.INI")
run_report("${WORK}/user.out" rc err "${project}")
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "settings file: exit ${rc}, messages '${err}'")
endif()
expect_same_file("${WORK}/user.out" "${DATA}/settings/user_catalogues.pages.txt" "pages with the user's lists")
run_report("${WORK}/user.graph.out" rc err --graph 0 "${project}")
file(SIZE "${WORK}/user.graph.out" points)
if(NOT rc EQUAL 0 OR points EQUAL 0)
  message(FATAL_ERROR "settings file: graph exit ${rc}, messages '${err}'")
endif()
file(REMOVE "${WORK}/user.converted.qil")
run_report("${WORK}/user.name.out" rc err --convert --save-as "${WORK}/user.converted.qil" "${project}")
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "settings file: conversion exit ${rc}, messages '${err}'")
endif()
expect_same_file("${WORK}/user.converted.qil" "${DATA}/settings/user_catalogues.converted.qil"
                 "conversion with the user's cable list")
expect_same_file("${ini}" "${DATA}/settings/user_catalogues.INI" "the settings file after the runs")
file(GLOB beside RELATIVE "${config}/brindlecap" "${config}/brindlecap/*")
if(NOT beside STREQUAL "DELK.INI")
  message(FATAL_ERROR "the settings folder holds '${beside}'")
endif()

# A project of the first format holds no strength basis: it is the settings' default, as when
# the window opens it.
file(WRITE "${WORK}/ultimate.INI" "[Version]\r\nINIFileVersion=201030\r\n[VORNOptions]\r\nDefaultSteelStrength=1\r\n")
foreach(case "none|0" "${WORK}/ultimate.INI|3")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 source)
  list(GET parts 1 ultimate_lines)
  settings_file("${source}")
  run_report("${WORK}/basis.out" rc err --page 0 "${DATA}/settings/english_yield_format_102.qil")
  file(STRINGS "${WORK}/basis.out" said REGEX "^Roof Bolt Grade specified as Ultimate Strength")
  list(LENGTH said lines)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT lines EQUAL ultimate_lines)
    message(FATAL_ERROR "strength basis from '${source}': exit ${rc}, messages '${err}', '${said}'")
  endif()
endforeach()

# An earlier version's file in the documents folder, which the window moves at its next start:
# read where it stands, and left there.
settings_file("")
file(REMOVE_RECURSE "${config}/brindlecap")
set(old "${home}/Documents/MyHarrowmere/DELK/DELK.INI")
file(MAKE_DIRECTORY "${home}/Documents/MyHarrowmere/DELK")
file(COPY_FILE "${DATA}/settings/user_catalogues.INI" "${old}")
run_report("${WORK}/old.out" rc err "${project}")
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "earlier version's file: exit ${rc}, messages '${err}'")
endif()
expect_same_file("${WORK}/old.out" "${DATA}/settings/user_catalogues.pages.txt" "pages with the earlier file")
if(NOT EXISTS "${old}" OR EXISTS "${config}/brindlecap")
  message(FATAL_ERROR "the earlier version's file was moved")
endif()

# A settings file it cannot read, or one another version wrote or that names none (which the
# window would replace with the built-in lists): said on standard error as what it is, then the
# built-in lists, as without one.
string(REPEAT "; a long settings file\r\n" 48000 too_large)
file(WRITE "${WORK}/too_large.INI" "[Version]\r\nINIFileVersion=201030\r\n${too_large}")
file(READ "${DATA}/settings/user_catalogues.INI" user_ini)
string(REPLACE "INIFileVersion=201030" "INIFileVersion=101010" other_version "${user_ini}")
file(WRITE "${WORK}/other_version.INI" "${other_version}")
file(WRITE "${WORK}/empty.INI" "")
string(REPLACE "INIFileVersion=201030" "" no_version "${user_ini}")
file(WRITE "${WORK}/no_version.INI" "${no_version}")
foreach(case "folder|could not be read \\(Path/File access error: ${ini}\\)"
             "${WORK}/too_large.INI|could not be read \\(Path/File access error: ${ini} is larger than"
             "${WORK}/other_version.INI|${ini} is of another version"
             "${WORK}/empty.INI|${ini} is empty"
             "${WORK}/no_version.INI|${ini} names no version")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 source)
  list(GET parts 1 reason)
  settings_file("${source}")
  run_report("${WORK}/refused.out" rc err "${project}")
  if(NOT rc EQUAL 3 OR NOT err MATCHES "^Settings file ${reason}[^\n]*; the built-in catalogues are in use\\.\n${built_in_refusal}$")
    message(FATAL_ERROR "${source}: exit ${rc}, messages '${err}'")
  endif()
  expect_nothing_printed("${WORK}/refused.out" "${source}")
endforeach()

# A copy of the settings file's old content that a save interrupted while it wrote the file in
# place kept beside it: named on standard error with what to do, the file read as it stands,
# the copy left where it is.
settings_file("${DATA}/settings/user_catalogues.INI")
set(copy "${config}/brindlecap/.~delk-kept-Ab12Cd-DELK.INI")
file(WRITE "${copy}" "the old settings")
run_report("${WORK}/kept.out" rc err "${project}")
set(told "A save of \"${ini}\" was interrupted before it finished, so the file may hold neither its old nor its new \
content. Its old content is kept in \"${copy}\". If the settings (catalogues, default parameters, recent files) are \
not as they should be, quit the program, put that copy in the place of \"${ini}\" and start the program again; once \
the settings are right, delete the copy.\n")
if(NOT rc EQUAL 0 OR NOT err STREQUAL told)
  message(FATAL_ERROR "kept copy of the settings file: exit ${rc}, messages '${err}'")
endif()
expect_same_file("${WORK}/kept.out" "${DATA}/settings/user_catalogues.pages.txt" "pages beside a kept copy")
expect_same_file("${ini}" "${DATA}/settings/user_catalogues.INI" "the settings file beside a kept copy")
file(READ "${copy}" kept)
if(NOT kept STREQUAL "the old settings")
  message(FATAL_ERROR "the kept copy holds '${kept}'")
endif()
