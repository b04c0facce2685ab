# Fails when a source file includes across a layer edge that must not exist:
#   app -> game -> engine, and only app (and the backends themselves) see the backends, SDL and
#   the browser's toolchain; the backends keep apart (the browser has no SDL, the desktop no
#   browser); inside the engine, input knows no user interface (the interface registers with input);
#   inside the game, each folder stands on a floor of the plan in game/README.md and includes
#   only from its own floor and those below it, and every folder of game/ is on the plan.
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

# The game's floors, read from the numbered list under "## Floors" in game/README.md: the
# ground first. A tree with game folders but no plan fails, or the rule could never refuse.
set(floors "")
set(unplanned 0)
file(GLOB game_entries LIST_DIRECTORIES true "${ROOT}/game/*")
set(game_folders "")
foreach(entry IN LISTS game_entries)
  if(IS_DIRECTORY "${entry}")
    get_filename_component(name "${entry}" NAME)
    list(APPEND game_folders "${name}")
  endif()
endforeach()
if(EXISTS "${ROOT}/game/README.md")
  file(STRINGS "${ROOT}/game/README.md" readme)
  set(in_plan FALSE)
  foreach(line IN LISTS readme)
    if(line MATCHES "^## ")
      if(line MATCHES "^## Floors")
        set(in_plan TRUE)
      else()
        set(in_plan FALSE)
      endif()
    elseif(in_plan AND line MATCHES "^[0-9]+\\. `([a-z_]+)/`")
      list(APPEND floors "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
if(game_folders AND NOT floors)
  message(FATAL_ERROR "check_layers: game/README.md has no floor plan (a numbered list of "
                      "`folder/` under \"## Floors\")")
endif()

foreach(folder IN LISTS game_folders)
  list(FIND floors "${folder}" floor)
  if(floor LESS 0)
    message(SEND_ERROR "game/${folder}/ is on no floor of game/README.md")
    math(EXPR unplanned "${unplanned} + 1")
    continue()
  endif()
  file(GLOB_RECURSE files "${ROOT}/game/${folder}/*.cpp" "${ROOT}/game/${folder}/*.hpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative "${ROOT}" "${file}")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]game/")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](game/([a-z_]+)/[^>\"]*)[>\"]")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      set(target_folder "${CMAKE_MATCH_2}")
      list(FIND floors "${target_folder}" target_floor)
      if(target_floor GREATER floor)
        message(SEND_ERROR "${relative} includes ${target}: ${folder}/ stands below "
                           "${target_folder}/ in the floor plan of game/README.md")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(unplanned GREATER 0)
  message(FATAL_ERROR "check_layers: ${failures} include(s) cross a layer edge, ${unplanned} "
                      "folder(s) of game/ on no floor")
elseif(failures GREATER 0)
  message(FATAL_ERROR "check_layers: ${failures} include(s) cross a layer edge")
endif()
message(STATUS "check_layers: every include keeps to its layer")
