# Installation and the Debian package (cpack -G DEB, or scripts/package.sh).
#
# The program lives in lib/brindlecap/ with links in bin/; the modules it loads when first
# used in lib/brindlecap/modules/ (a private folder: no ldconfig run concerns them). The help
# file and the manuals go to the documentation folder share/doc/brindlecap/, where the
# installed program looks for them. Targets that build such documents add them with:
#   set_property(GLOBAL APPEND PROPERTY DELK_SHIPPED_DOCUMENTS <file>...)
include(GNUInstallDirs)
set(DELK_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/brindlecap)
set(DELK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/brindlecap)
set(DELK_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(DELK_ICON_SIZES 16 24 32 48 64 128 256)

foreach(program delk delk-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${DELK_PROGRAM_DIR})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
    file(CREATE_LINK ../${DELK_PROGRAM_DIR}/${program} ${CMAKE_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/links/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

get_property(modules GLOBAL PROPERTY DELK_MODULES)
if(modules)
  install(TARGETS ${modules} LIBRARY DESTINATION ${DELK_PROGRAM_DIR}/modules)
endif()

get_property(shipped_documents GLOBAL PROPERTY DELK_SHIPPED_DOCUMENTS)
if(shipped_documents)
  install(FILES ${shipped_documents} DESTINATION ${DELK_DOC_DIR})
endif()

# The copyright file, and the changelog and man pages compressed as Debian wants them (no
# name or time stamp in the gzip header, so the same sources give the same package).
install(FILES ${DELK_PACKAGING}/copyright DESTINATION ${DELK_DOC_DIR})
set(DELK_COMPRESSED ${CMAKE_BINARY_DIR}/packaging)
find_program(GZIP gzip REQUIRED)
set(compressed "")
foreach(source changelog delk.1 delk-report.1)
  add_custom_command(OUTPUT ${DELK_COMPRESSED}/${source}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DELK_COMPRESSED}
    COMMAND ${GZIP} -9 -n -c ${DELK_PACKAGING}/${source} > ${DELK_COMPRESSED}/${source}.gz
    DEPENDS ${DELK_PACKAGING}/${source})
  list(APPEND compressed ${DELK_COMPRESSED}/${source}.gz)
endforeach()
install(FILES ${DELK_COMPRESSED}/changelog.gz DESTINATION ${DELK_DOC_DIR})
install(FILES ${DELK_COMPRESSED}/delk.1.gz ${DELK_COMPRESSED}/delk-report.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DELK_PACKAGING}/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME brindlecap-manual)
install(FILES ${DELK_PACKAGING}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME brindlecap)

install(FILES ${CMAKE_BINARY_DIR}/desktop/delk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/delk.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${DELK_PACKAGING}/delk.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the scalable drawing and its renderings at the theme's sizes.
install(FILES ${DELK_PACKAGING}/icons/delk.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(TARGET Qt6::Svg)
  add_executable(delk-render-icons ${DELK_PACKAGING}/render_icons.cpp)
  target_link_libraries(delk-render-icons PRIVATE Qt6::Gui Qt6::Svg)
  set(icon_pngs "")
  foreach(size ${DELK_ICON_SIZES})
    list(APPEND icon_pngs ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/delk.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_pngs}
    COMMAND delk-render-icons ${DELK_PACKAGING}/icons/delk.svg ${CMAKE_BINARY_DIR}/icons ${DELK_ICON_SIZES}
    DEPENDS delk-render-icons ${DELK_PACKAGING}/icons/delk.svg)
  foreach(size ${DELK_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/delk.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
add_custom_target(delk_package_files ALL DEPENDS ${compressed} ${icon_pngs})

set(CPACK_PACKAGE_NAME brindlecap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roof support design for development workings in underground coal mines")
# The long description (the synopsis comes from the summary): CPack indents each line by one
# blank; a "." stands for an empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brindlecap (delk) designs the roof support of development workings in
underground coal mines. Geology (CMRR, depth of cover, unit weight), mining
geometry (entry width, sum of the intersection diagonals, pillar stability
factor) and a support plan (primary roof bolts, secondary support in entries
and intersections) go in; support intensities, capacities, rock loads,
stability factors, warnings and report pages come out.
.
Projects are kept in English or metric units. Parameter-study graphs can be
exported to spreadsheet workbooks. The command-line tool delk-report prints a
project's report pages without a display.")
set(CPACK_PACKAGE_VENDOR "Brindlecap contributors")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brindlecap maintainers <maintainers@brindlecap.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared-library dependencies come from dpkg-shlibdeps; these are loaded or run rather than
# linked: the help's database driver (Qt Help keeps its collection in SQLite) and xdg-mime,
# with which the file association sets the default program, and the monospaced font the
# report falls back to when the desktop offers no other. The MIME and desktop databases
# need no dependency: their packages' dpkg triggers update them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, xdg-utils, fonts-dejavu-core")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_GENERATOR DEB)
include(CPack)
