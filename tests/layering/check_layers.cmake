# Fails when a source file includes across a layer edge that must not exist:
#   app -> game -> engine, and only app (and the backends themselves) see the backends, SDL and
#   the browser's toolchain; the backends keep apart (the browser has no SDL, the desktop no
#   browser); inside the engine, input knows no user interface (the interface registers with input).
# Run as: cmake -DROOT=<source tree> -P check_layers.cmake

if(ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
endif()
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: give -DROOT=<source tree>")
endif()

# Each rule, in parts split by " @ ": a folder (relative to ROOT), a regular expression of forbidden include targets, and
# why. A file under engine/backend is exempt from the backend rule of the engine.
set(RULES
    "engine @ ^(game|app)/ @ the engine knows nothing of the game"
    "engine @ ^(engine/backend/|SDL|emscripten) @ only the backends and the app see SDL and the browser"
    "game @ ^(app/|engine/backend/|SDL|emscripten) @ the game runs the same in a window, a browser and headless"
    "engine/backend/web @ ^(engine/backend/(sdl|headless)/|SDL) @ the browser has no SDL"
    "engine/backend/sdl @ ^(engine/backend/(web|headless)/|emscripten) @ the desktop has no browser"
    "engine/backend/headless @ ^(engine/backend/(web|sdl)/|SDL|emscripten) @ headless has no window"
    "engine/input @ ^engine/ui/ @ input knows no interface: the interface registers its hit test")

set(failures 0)
foreach(rule IN LISTS RULES)
  string(REPLACE " @ " ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  list(GET parts 2 reason)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.hpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative "${ROOT}" "${file}")
    if(folder STREQUAL "engine" AND forbidden MATCHES "backend" AND relative MATCHES "^engine/backend/")
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      if(target MATCHES "${forbidden}")
        message(SEND_ERROR "${relative} includes ${target}: ${reason}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "check_layers: ${failures} include(s) cross a layer edge")
endif()
message(STATUS "check_layers: every include keeps to its layer")
