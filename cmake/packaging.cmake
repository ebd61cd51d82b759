# A Debian package of the window and the command-line program (cpack -G DEB),
# with the manual pages, the changelog and the copyright file Debian asks for.
set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/ledgerwick)  # the package's name, in lower case
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  # gzip -n leaves out the name and time, so the package is the same each time.
  set(compressed)
  foreach(source data/man/ledgerwick.1 data/man/ledgerwick-cli.1 data/debian/changelog)
    get_filename_component(name ${source} NAME)
    if(name STREQUAL "changelog")
      set(name changelog.Debian)
    endif()
    set(output ${packaging_dir}/${name}.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_dir}
      COMMAND ${GZIP_PROGRAM} -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
      DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
    list(APPEND compressed ${output})
  endforeach()
  add_custom_target(ledgerwick_packaging_files ALL DEPENDS ${compressed})
  install(FILES ${packaging_dir}/ledgerwick.1.gz ${packaging_dir}/ledgerwick-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${packaging_dir}/changelog.Debian.gz
          DESTINATION ${doc_dir})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${doc_dir})

set(CPACK_PACKAGE_NAME ledgerwick)
set(CPACK_PACKAGE_VENDOR "Ledgerwick developers")
set(CPACK_PACKAGE_CONTACT "Ledgerwick developers <ledgerwick@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trade goods of Civilization II cities, scored and planned")
# CPack puts the summary first and indents each line of this under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ledgerwick scores how much each city of the strategy game Civilization II
supplies and demands of the game's sixteen trade goods, keeps lists of
cities in a text file of its own and imports every city of a saved game.
Beside its scores it shows the lists the game itself stores and the
game's rule for them.
.
The package holds the window, ledgerwick, and the command-line companion,
ledgerwick-cli, for scripts and reports.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # dependencies from what the binaries link
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/ledgerwick")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
