# What a station installs, and the Debian package made of it (scripts/package runs cpack).
# Layout under the prefix /usr: the programs in bin/, the console library in lib/ortavel/, the
# database scripts and templates in share/ortavel/ (the programs look there relative to their own
# folder: THelpFunctions::ShippedDataFolder and ShippedLibraryFolder).

set(ortavel_programs ortavel ortavel-setup ortavel-scalemon indicator-sim camera-sim tevrin)
install(TARGETS ${ortavel_programs} RUNTIME DESTINATION bin)
install(TARGETS quarvex LIBRARY DESTINATION ${ORTAVEL_INSTALL_LIBRARY_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/db/ DESTINATION ${ORTAVEL_INSTALL_DATA_DIR}/db)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/reports/ DESTINATION ${ORTAVEL_INSTALL_DATA_DIR}/reports)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/ortavel.desktop DESTINATION share/applications)
install(DIRECTORY ${ORTAVEL_ICON_FOLDER}/ DESTINATION share/icons/hicolor)

# Documents: the copyright, the Debian notes (data folder, groups, serial ports, removal) and a
# changelog entry of this version, compressed as Debian wants them.
string(TIMESTAMP ORTAVEL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${ORTAVEL_PACKAGING_FOLDER}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${ORTAVEL_PACKAGING_FOLDER}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${ORTAVEL_PACKAGING_FOLDER}/changelog
    DEPENDS ${ORTAVEL_PACKAGING_FOLDER}/changelog)
set(ortavel_package_documents ${ORTAVEL_PACKAGING_FOLDER}/changelog.gz)

# A manual page per program, made from its own --help and --version so it cannot drift from them.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
    set(description_ortavel "weighing station for axle scales and weighbridges")
    set(description_ortavel-setup "make, upgrade, back up and check an Ortavel station")
    set(description_ortavel-scalemon "print every reading of a weighing indicator")
    set(description_indicator-sim "simulate a weighing indicator on a pseudo-terminal")
    set(description_camera-sim "simulate an IP camera on loopback")
    set(description_tevrin "add or remove entries of the hosts and services files")
    set(ortavel_man_pages)
    foreach(program ${ortavel_programs})
        set(page ${ORTAVEL_PACKAGING_FOLDER}/man/${program}.1)
        set(options --no-info --no-discard-stderr)
        if(program STREQUAL "tevrin")
            set(options --no-info --help-option=-help --version-option=-version)
        endif()
        add_custom_command(OUTPUT ${page}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${ORTAVEL_PACKAGING_FOLDER}/man
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${ORTAVEL_PACKAGING_FOLDER}
                ${HELP2MAN_PROGRAM} ${options} --name=${description_${program}} --output=${page}
                $<TARGET_FILE:${program}>
            COMMAND ${GZIP_PROGRAM} -9nf ${page}
            DEPENDS ${program}
            COMMENT "Writing the manual page of ${program}")
        list(APPEND ortavel_man_pages ${page}.gz)
    endforeach()
    install(FILES ${ortavel_man_pages} DESTINATION share/man/man1)
endif()
add_custom_target(ortavel_package_files ALL DEPENDS ${ortavel_package_documents} ${ortavel_man_pages})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/packaging/README.Debian
    ${ortavel_package_documents} DESTINATION share/doc/ortavel)

# Everything the package holds, for scripts/package to build without the tests.
add_custom_target(ortavel_package_contents)
add_dependencies(ortavel_package_contents ${ortavel_programs} quarvex ortavel_icons ortavel_package_files)

# The package: ortavel_<version>_<arch>.deb. Its library dependencies are computed by
# dpkg-shlibdeps from the binaries; listed by hand are only what no binary links but the program
# loads or runs: Qt's X11 platform plugin, the embedded Firebird engine, and adduser for the group.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ortavel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kelvard)
set(CPACK_PACKAGE_CONTACT "Kelvard <ortavel@kelvard.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kelvard.example/ortavel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weighing station for axle scales and weighbridges")
set(CPACK_PACKAGE_DESCRIPTION "Ortavel reads a scale's weighing indicator over a serial line, captures the
axles, wheels or load-cell channels of road vehicles, and stores every weighing
with its attributes, operator and photos in a Firebird database, from which it
lists, reports, prints and exports them.

The package holds the station program, its SQL console library, ortavel-setup
(makes a station or joins it to a database server), ortavel-scalemon (for
commissioning), the indicator and camera simulators, and tevrin (a hosts and
services file tool).")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser, qt6-qpa-plugins, firebird3.0-server-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/postinst ${CMAKE_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
