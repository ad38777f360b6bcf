# The browser build: Debian's emscripten, with the libraries scripts/setup-web built into build/web-deps.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(QUEN_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps" CACHE PATH "Libraries built for the web by scripts/setup-web")
list(APPEND CMAKE_FIND_ROOT_PATH "${QUEN_WEB_DEPS}")
# pkg-config answers for the web libraries only, never the desktop's.
set(ENV{PKG_CONFIG_LIBDIR} "${QUEN_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The HTTP worker is a thread: every object is built for shared memory.
set(CMAKE_C_FLAGS_INIT "-pthread")
set(CMAKE_CXX_FLAGS_INIT "-pthread")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread")

# emscripten brings OpenAL itself; this tells CMake's finder where it is.
set(OPENAL_INCLUDE_DIR "${EMSCRIPTEN_SYSROOT}/include" CACHE PATH "")
set(OPENAL_LIBRARY "openal" CACHE STRING "")
