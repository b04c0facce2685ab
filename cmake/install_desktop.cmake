# Runs inside `cmake --install`: writes the menu entry with the full path of the installed
# executable, known only now (a package installs under /usr, `make install` under ~/.local, whose
# bin/ a menu may not search). Written straight into its destination: an install run as root must
# leave nothing in the build folder that its owner could not replace.

set(exec "${CMAKE_INSTALL_PREFIX}/${LK_INSTALL_BINDIR}/lakeside")
if(exec MATCHES "[^A-Za-z0-9_./+,:=-]")
  # An argument of the Exec key is quoted, with \ " ` $ escaped inside the quotes; then the key's
  # value doubles each backslash, and a literal % is written %%.
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
endif()
set(LK_DESKTOP_EXEC "${exec}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@LK_DESKTOP_DIR@/lakeside.desktop")
message(STATUS "Installing: ${entry}")
configure_file("@CMAKE_SOURCE_DIR@/dist/lakeside.desktop.in" "${entry}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# What file(INSTALL) would have noted, for the install's record.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
