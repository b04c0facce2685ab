# Runs inside `cmake --install`: writes the menu entry with the full path of the installed
# executable, known only now (a package installs under /usr, `make install` under ~/.local, whose
# bin/ a menu may not search).

set(exec "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/lakeside")
if(exec MATCHES "[^A-Za-z0-9_./+,:=-]")
  # An argument of the Exec key is quoted, with \ " ` $ escaped inside the quotes; then the key's
  # value doubles each backslash, and a literal % is written %%.
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
endif()
set(LK_DESKTOP_EXEC "${exec}")
# One file per destination: a package and an install may be made from this build at once.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(folder "@CMAKE_BINARY_DIR@/desktop/${destination}")
configure_file("@CMAKE_SOURCE_DIR@/dist/lakeside.desktop.in" "${folder}/lakeside.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/@LK_DESKTOP_DIR@" TYPE FILE
     FILES "${folder}/lakeside.desktop")
file(REMOVE_RECURSE "${folder}")
