# The browser build's libraries and output: header-only libraries staged by scripts/setup-web in
# build/web-deps/include (the desktop finds them through their Debian packages' CMake files instead).
if(NOT EXISTS "${QUEN_WEB_DEPS}/include/glm/glm.hpp")
  message(FATAL_ERROR "The web libraries are missing in ${QUEN_WEB_DEPS}: run scripts/setup-web first")
endif()
foreach(target IN ITEMS glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUEN_WEB_DEPS}/include")
endforeach()
set(THREADS_PREFER_PTHREAD_FLAG ON)

# The page and everything it loads go into one folder, which scripts/web serves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/site")

# WebGL2 comes with emscripten; the renderer links it under the desktop's name.
add_library(OpenGL::GL INTERFACE IMPORTED)
# wasm-ld takes whole archives as GNU ld does, which CMake does not know for this platform.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Standard headers this emscripten's libc++ lacks (cmake/web-include).
include_directories(SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web-include")
add_compile_options(-Wno-deprecated-experimental-coroutine)
