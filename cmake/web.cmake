# The browser build (emcmake): the engine, the game and the page's entry point compiled to
# WebAssembly. GMP's mini-gmp and SQLite are compiled from the Debian sources that
# scripts/web_sources.sh unpacked; fmt, spdlog, nlohmann-json and CLI11 are used header-only.
enable_language(C)

# Where scripts/web_sources.sh put them, by the same rule.
if(DEFINED ENV{LK_WEB_SOURCES})
  set(lk_web_sources_default "$ENV{LK_WEB_SOURCES}")
elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(lk_web_sources_default "$ENV{XDG_CACHE_HOME}/lakeside-web")
else()
  set(lk_web_sources_default "$ENV{HOME}/.cache/lakeside-web")
endif()
set(LK_WEB_SOURCES "${lk_web_sources_default}" CACHE PATH "mini-gmp and SQLite sources")
foreach(source mini-gmp/mini-gmp.c sqlite/sqlite3.c)
  if(NOT EXISTS ${LK_WEB_SOURCES}/${source})
    message(FATAL_ERROR "${LK_WEB_SOURCES}/${source} is missing: run scripts/deps.sh --web")
  endif()
endforeach()

add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Only the header-only libraries' folders, never the whole of /usr/include (its C library is not
# the toolchain's).
set(LK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${LK_WEB_INCLUDE})
foreach(folder fmt spdlog nlohmann CLI)
  if(NOT EXISTS ${LK_WEB_INCLUDE}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${LK_WEB_INCLUDE}/${folder} SYMBOLIC)
  endif()
endforeach()

add_library(lk_sqlite STATIC ${LK_WEB_SOURCES}/sqlite/sqlite3.c)
target_include_directories(lk_sqlite SYSTEM PUBLIC ${LK_WEB_SOURCES}/sqlite)
# One page, one thread, one connection per save: exclusive locking keeps the log's index in
# memory (the memory file system has no shared mappings for a -shm file). Every commit is
# checkpointed at once, so the database file alone is the whole save the page keeps.
target_compile_definitions(lk_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_DEFAULT_LOCKING_MODE=1
                           SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_DEPRECATED
                           SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DEFAULT_WAL_AUTOCHECKPOINT=1)
target_compile_options(lk_sqlite PRIVATE -w)

add_library(lk_minigmp STATIC ${LK_WEB_SOURCES}/mini-gmp/mini-gmp.c)
target_include_directories(lk_minigmp SYSTEM PUBLIC ${LK_WEB_SOURCES}/mini-gmp)
target_compile_options(lk_minigmp PRIVATE -w)

add_library(lk_web_headers INTERFACE)
target_include_directories(lk_web_headers SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/cmake/web/include
                           ${LK_WEB_INCLUDE})
target_compile_definitions(lk_web_headers INTERFACE FMT_HEADER_ONLY SPDLOG_HEADER_ONLY
                           SPDLOG_FMT_EXTERNAL LK_MINI_GMP)

lk_sources(ENGINE_SRC engine)
list(FILTER ENGINE_SRC EXCLUDE REGEX "/engine/backend/")
add_library(lk_engine STATIC ${ENGINE_SRC})
target_include_directories(lk_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(lk_engine PUBLIC lk_web_headers lk_sqlite lk_minigmp)

lk_sources(BACKEND_SRC engine/backend/web)
# The desktop's frame pacing serves the page too.
list(APPEND BACKEND_SRC ${CMAKE_SOURCE_DIR}/engine/backend/sdl/frame_pacer.cpp)
set(LK_WEB_JS_LIBRARIES)
file(GLOB LK_WEB_JS_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/backend/web/library_*.js
     ${CMAKE_SOURCE_DIR}/app/web/library_*.js)
if(BACKEND_SRC)
  add_library(lk_backend STATIC ${BACKEND_SRC})
  target_link_libraries(lk_backend PUBLIC lk_engine)
else()
  add_library(lk_backend INTERFACE)
  target_link_libraries(lk_backend INTERFACE lk_engine)
endif()

lk_sources(GAME_SRC game)
add_library(lk_game STATIC ${GAME_SRC})
target_link_libraries(lk_game PUBLIC lk_engine)
target_compile_definitions(lk_game PUBLIC LK_CONTENT_DIR="/content")

# The app without what needs SDL (the window, the PNG writer, headless pictures, the bot).
lk_sources(APP_SRC app)
list(FILTER APP_SRC EXCLUDE REGEX
     "/app/(main|window_mode|screenshot|headless_mode)\\.cpp$|/app/bot/|/app/web/")
lk_sources(APP_WEB_SRC app/web)
add_library(lk_app STATIC ${APP_SRC})
lk_add_version_info(lk_app)
target_link_libraries(lk_app PUBLIC lk_game lk_backend)
target_compile_definitions(lk_app PRIVATE LK_CONTENT_FROM_EXECUTABLE="content")

add_executable(lakeside ${APP_WEB_SRC})
target_link_libraries(lakeside PRIVATE lk_app)
set_target_properties(lakeside PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/out
                      SUFFIX ".js")
set(LK_WEB_PRE_JS ${CMAKE_SOURCE_DIR}/app/web/page_setup.js)
target_link_options(lakeside PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=[FS,ccall]"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  --pre-js ${LK_WEB_PRE_JS}
  --preload-file ${CMAKE_SOURCE_DIR}/content@/content
  --exclude-file "*.md")
foreach(library IN LISTS LK_WEB_JS_LIBRARIES)
  target_link_options(lakeside PRIVATE "SHELL:--js-library ${library}")
endforeach()
set_property(TARGET lakeside APPEND PROPERTY LINK_DEPENDS ${LK_WEB_PRE_JS} ${LK_WEB_JS_LIBRARIES})
