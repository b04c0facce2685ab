# Writes the version source of the executable: the project version, and the commit when the
# sources are a git checkout of their own. Runs at every build; the file is rewritten only when
# its text changes, so an unchanged commit relinks nothing.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... -P version_info.cmake

set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE top
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  # An unpacked source folder inside some other repository is not a checkout of the game.
  if(NOT failed)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
  endif()
  if(NOT failed AND top STREQUAL source)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=10 HEAD
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE commit
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain --untracked-files=no
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE changes ERROR_QUIET)
    if(commit AND changes)
      string(APPEND commit "-modified")
    endif()
  endif()
endif()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
// Written by cmake/version_info.cmake at build time.
#include "app/version.hpp"

namespace app {

std::string_view ProjectVersion() { return "@VERSION@"; }
std::string_view SourceCommit() { return "@commit@"; }

}  // namespace app
]])
