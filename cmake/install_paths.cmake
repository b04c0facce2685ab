# Runs inside `cmake --install`: where the executable goes under the prefix being installed to.
# Debian puts games in /usr/games, so a package (or a packager's install) for /usr does; every
# other prefix keeps bin/, where a player's PATH looks. Both lie one level under the prefix, so
# the executable finds its content the same way from either.

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(LK_INSTALL_BINDIR games)
else()
  set(LK_INSTALL_BINDIR @CMAKE_INSTALL_BINDIR@)
endif()
