# Runs inside `cmake --install`: keeps a record of one install under its prefix, in
# share/lakeside/install_manifest.txt, so that scripts/uninstall.sh removes exactly what the
# install put there. One path a line, relative to the prefix: the files installed, then the
# folders the install created (ending in "/"). Packages leave it out: dpkg keeps its own.
# LK_INSTALL_BINDIR comes from install_paths.cmake, included before this.

set(lk_record_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(lk_record_file "${lk_record_root}/@LK_DATA_DIR@/install_manifest.txt")

# Before anything is installed: notes which destination folders, and which of their parents below
# the prefix, do not exist yet. Folders noted by an earlier install into the same prefix stay noted.
function(lk_record_begin)
  set(created)
  if(EXISTS "${lk_record_file}")
    file(STRINGS "${lk_record_file}" earlier REGEX "/$")
    list(APPEND created ${earlier})
  endif()
  foreach(folder IN ITEMS @LK_RECORD_FOLDERS@)
    while(NOT folder STREQUAL "" AND NOT folder STREQUAL ".")
      if(NOT IS_DIRECTORY "${lk_record_root}/${folder}")
        list(APPEND created "${folder}/")
      endif()
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES created)
  set_property(GLOBAL PROPERTY LK_RECORD_CREATED "${created}")
endfunction()

# After everything is installed: writes the record.
function(lk_record_end)
  get_property(created GLOBAL PROPERTY LK_RECORD_CREATED)
  set(lines)
  foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    # The manifest names files under the prefix, without DESTDIR.
    set(base "${CMAKE_INSTALL_PREFIX}")
    string(FIND "${path}" "${lk_record_root}/" at)
    if(at EQUAL 0)
      set(base "${lk_record_root}")
    endif()
    file(RELATIVE_PATH relative "${base}" "${path}")
    list(APPEND lines "${relative}")
  endforeach()
  list(APPEND lines ${created})
  list(JOIN lines "\n" text)
  file(WRITE "${lk_record_file}" "${text}\n")
  message(STATUS "Recorded: ${lk_record_file}")
endfunction()
