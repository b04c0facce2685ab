# `cmake --install` (and `make install`): the executable, its content, a menu entry, an icon and a
# man page; and `make package`: the same files as a Debian package.
#
#   <prefix>/bin/lakeside
#   <prefix>/share/lakeside/content/...                found from the executable at run time
#   <prefix>/share/applications/lakeside.desktop       Exec names <prefix>/bin/lakeside
#   <prefix>/share/icons/hicolor/scalable/apps/lakeside.svg
#   <prefix>/share/man/man6/lakeside.6.gz              made from the README's option table

# Every rule is part of the game (and so of the package) unless it names another component.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(LK_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lakeside)
set(LK_DESKTOP_DIR ${CMAKE_INSTALL_DATADIR}/applications)
set(LK_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(LK_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man6)

# The man page, from the README so that the README stays the one description of the options.
set(LK_MAN_PAGE ${CMAKE_BINARY_DIR}/lakeside.6)
add_custom_command(
  OUTPUT ${LK_MAN_PAGE} ${LK_MAN_PAGE}.gz
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/manpage.sh ${CMAKE_SOURCE_DIR}/README.md ${PROJECT_VERSION}
          ${LK_MAN_PAGE}
  COMMAND gzip -9n -c ${LK_MAN_PAGE} > ${LK_MAN_PAGE}.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/scripts/manpage.sh
  COMMENT "Writing the man page from README.md")
add_custom_target(lk_man_page ALL DEPENDS ${LK_MAN_PAGE}.gz)

# The record of a plain install comes first and last; packages leave that component out.
set(LK_RECORD_FOLDERS ${CMAKE_INSTALL_BINDIR} ${LK_DATA_DIR} ${LK_DESKTOP_DIR} ${LK_ICON_DIR}
                      ${LK_MAN_DIR})
configure_file(cmake/install_record.cmake ${CMAKE_BINARY_DIR}/install_record.cmake @ONLY)
install(CODE "include(\"${CMAKE_BINARY_DIR}/install_record.cmake\")\nlk_record_begin()"
        COMPONENT record)

install(TARGETS lakeside RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY content/ DESTINATION ${LK_DATA_DIR}/content COMPONENT game)
install(FILES dist/lakeside.svg DESTINATION ${LK_ICON_DIR} COMPONENT game)
install(FILES ${LK_MAN_PAGE}.gz DESTINATION ${LK_MAN_DIR} COMPONENT game)

# The menu entry names the executable by its full path, written at install time.
configure_file(cmake/install_desktop.cmake ${CMAKE_BINARY_DIR}/install_desktop.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install_desktop.cmake COMPONENT game)

install(CODE "lk_record_end()" COMPONENT record)

# `make package`: a .deb for /usr whose Depends come from the libraries the executable links
# (dpkg-shlibdeps), plus the font it finds through fontconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lakeside)
set(CPACK_PACKAGE_VENDOR "Lakeside Tycoon")
set(CPACK_PACKAGE_CONTACT "Lakeside Tycoon maintainers <maintainers@lakeside.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tycoon game with fishing ponds and a merge restaurant")
set(CPACK_PACKAGE_DESCRIPTION [[
Six fishing ponds with stands earn coins, and a pond shop sells their catch; a restaurant with
a merge board, a menu and kitchen staff turns the money into levels. Played with the mouse in a
window; it also runs headless for scripts and bots. The save is kept in SQLite.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};lakeside;game;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
