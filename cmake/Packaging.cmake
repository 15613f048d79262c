# Installation and the Debian package (cpack -G DEB, or scripts/package.sh).
#
# The program lives in lib/brindlecap/ with the files it finds beside itself (its folder is
# the program's AppFolder: help, manual, reference documents); bin/ holds links to it.
# Files to install beside the program (the compiled help, the PDF manual) are added by the
# targets that build them:
#   set_property(GLOBAL APPEND PROPERTY DELK_FILES_BESIDE_PROGRAM <file>...)
include(GNUInstallDirs)
set(DELK_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/brindlecap)

foreach(program delk delk-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${DELK_PROGRAM_DIR})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
    file(CREATE_LINK ../${DELK_PROGRAM_DIR}/${program} ${CMAKE_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/links/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The modules the program loads when first used, beside it, where it looks for them.
get_property(modules GLOBAL PROPERTY DELK_MODULES)
if(modules)
  install(TARGETS ${modules} LIBRARY DESTINATION ${DELK_PROGRAM_DIR})
endif()

get_property(beside_program GLOBAL PROPERTY DELK_FILES_BESIDE_PROGRAM)
if(beside_program)
  install(FILES ${beside_program} DESTINATION ${DELK_PROGRAM_DIR})
endif()

install(FILES ${CMAKE_BINARY_DIR}/desktop/delk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/delk.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/src/gui/style/images/delk.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

set(CPACK_PACKAGE_NAME brindlecap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roof support design for development workings in underground coal mines")
set(CPACK_PACKAGE_VENDOR "Brindlecap")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brindlecap developers <brindlecap@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "shared-mime-info, desktop-file-utils, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_GENERATOR DEB)
include(CPack)
