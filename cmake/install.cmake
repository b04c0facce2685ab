# `cmake --install` (and `make install`): the executable, its content, a menu entry, its software
# centre listing, icons, a man page and the documentation; and `make package`: the same files as a
# Debian package.
#
#   <prefix>/bin/lakeside (games/ under /usr)
#   <prefix>/share/lakeside/content/...                found from the executable at run time
#   <prefix>/share/applications/lakeside.desktop       Exec names the installed executable
#   <prefix>/share/metainfo/invalid.lakeside.tycoon.metainfo.xml
#   <prefix>/share/icons/hicolor/scalable/apps/lakeside.svg, and NxN/apps/lakeside.png
#   <prefix>/share/man/man6/lakeside.6.gz              made from the README
#   <prefix>/share/doc/lakeside/                       copyright, changelog, the READMEs

# Every rule is part of the game (and so of the package) unless it names another component.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(LK_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lakeside)
set(LK_DESKTOP_DIR ${CMAKE_INSTALL_DATADIR}/applications)
set(LK_METAINFO_DIR ${CMAKE_INSTALL_DATADIR}/metainfo)
set(LK_ICONS_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(LK_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man6)
set(LK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lakeside)
set(LK_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The changelog's newest entry is this version, and its date is the man page's.
file(STRINGS dist/changelog LK_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT LK_CHANGELOG_TOP MATCHES "^lakeside \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog starts with \"${LK_CHANGELOG_TOP}\", not version "
                      "${PROJECT_VERSION}: add its entry")
endif()

# The man page, from the README so that the README stays the one description of the options.
set(LK_MAN_PAGE ${CMAKE_BINARY_DIR}/lakeside.6)
add_custom_command(
  OUTPUT ${LK_MAN_PAGE} ${LK_MAN_PAGE}.gz
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/manpage.sh ${CMAKE_SOURCE_DIR}/README.md ${PROJECT_VERSION}
          ${CMAKE_SOURCE_DIR}/dist/changelog ${LK_MAN_PAGE}
  COMMAND gzip -9n -c ${LK_MAN_PAGE} > ${LK_MAN_PAGE}.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/scripts/manpage.sh
          ${CMAKE_SOURCE_DIR}/dist/changelog
  COMMENT "Writing the man page from README.md")

# The documentation, compressed as Debian keeps it (the copyright file stays plain).
set(LK_DOCS ${CMAKE_BINARY_DIR}/doc/changelog.gz ${CMAKE_BINARY_DIR}/doc/README.md.gz
            ${CMAKE_BINARY_DIR}/doc/content/README.md.gz)
add_custom_command(
  OUTPUT ${LK_DOCS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc/content
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/dist/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/README.md > ${CMAKE_BINARY_DIR}/doc/README.md.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/content/README.md >
          ${CMAKE_BINARY_DIR}/doc/content/README.md.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog ${CMAKE_SOURCE_DIR}/README.md
          ${CMAKE_SOURCE_DIR}/content/README.md
  COMMENT "Compressing the documentation")

# The menu's and software centres' icons: the scalable one drawn at each fixed size.
find_program(LK_RSVG_CONVERT rsvg-convert REQUIRED)
set(LK_ICON_PNGS)
foreach(size IN LISTS LK_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/lakeside.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${LK_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${CMAKE_SOURCE_DIR}/dist/lakeside.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/lakeside.svg
    COMMENT "Drawing the ${size} px icon")
  list(APPEND LK_ICON_PNGS ${png})
endforeach()
add_custom_target(lk_install_files ALL DEPENDS ${LK_MAN_PAGE}.gz ${LK_DOCS} ${LK_ICON_PNGS})

# Where the executable goes is decided when the prefix is known: at install time.
configure_file(cmake/install_paths.cmake ${CMAKE_BINARY_DIR}/install_paths.cmake @ONLY)
set(LK_INSTALL_PATHS "include(\"${CMAKE_BINARY_DIR}/install_paths.cmake\")")

# The record of a plain install comes first and last; packages leave that component out.
set(LK_RECORD_FOLDERS \${LK_INSTALL_BINDIR} ${LK_DATA_DIR} ${LK_DESKTOP_DIR} ${LK_METAINFO_DIR}
                      ${LK_ICONS_DIR}/scalable/apps ${LK_MAN_DIR} ${LK_DOC_DIR}/content)
foreach(size IN LISTS LK_ICON_SIZES)
  list(APPEND LK_RECORD_FOLDERS ${LK_ICONS_DIR}/${size}x${size}/apps)
endforeach()
configure_file(cmake/install_record.cmake ${CMAKE_BINARY_DIR}/install_record.cmake @ONLY)
install(CODE "${LK_INSTALL_PATHS}\ninclude(\"${CMAKE_BINARY_DIR}/install_record.cmake\")
lk_record_begin()" COMPONENT record)

install(CODE "${LK_INSTALL_PATHS}" COMPONENT game)
install(TARGETS lakeside RUNTIME DESTINATION \${LK_INSTALL_BINDIR} COMPONENT game)
# The content's README explains the curve to a reader, not to the game: it goes with the docs.
install(DIRECTORY content/ DESTINATION ${LK_DATA_DIR}/content COMPONENT game
        PATTERN README.md EXCLUDE)
install(FILES dist/lakeside.svg DESTINATION ${LK_ICONS_DIR}/scalable/apps COMPONENT game)
foreach(size IN LISTS LK_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/lakeside.png
          DESTINATION ${LK_ICONS_DIR}/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES dist/lakeside.metainfo.xml DESTINATION ${LK_METAINFO_DIR}
        RENAME invalid.lakeside.tycoon.metainfo.xml COMPONENT game)
install(FILES ${LK_MAN_PAGE}.gz DESTINATION ${LK_MAN_DIR} COMPONENT game)
install(FILES dist/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
              ${CMAKE_BINARY_DIR}/doc/README.md.gz DESTINATION ${LK_DOC_DIR} COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/doc/content/README.md.gz DESTINATION ${LK_DOC_DIR}/content
        COMPONENT game)

# The menu entry names the executable by its full path, written at install time.
configure_file(cmake/install_desktop.cmake ${CMAKE_BINARY_DIR}/install_desktop.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install_desktop.cmake COMPONENT game)

install(CODE "lk_record_end()" COMPONENT record)

# `make package`: a .deb for /usr whose Depends come from the libraries the executable links
# (dpkg-shlibdeps), plus the font it finds through fontconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lakeside)
set(CPACK_PACKAGE_VENDOR "Lakeside Tycoon developers")
set(CPACK_PACKAGE_CONTACT "Lakeside Tycoon developers <maintainers@lakeside.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tycoon game with fishing ponds and a merge restaurant")
set(CPACK_PACKAGE_DESCRIPTION [[
Six fishing ponds with stands earn coins, and a pond shop sells their
catch; a restaurant with a merge board, a menu and kitchen staff turns
the money into levels. Played with the mouse in a window; it also runs
headless for scripts and bots. The save is kept in SQLite.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};lakeside;game;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
