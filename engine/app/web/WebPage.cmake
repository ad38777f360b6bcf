# How the browser build links: WebGL2, emscripten's OpenAL and fetch, IndexedDB, the assets packed
# into one download, and the page (index.html) beside the .js and .wasm.
target_link_options(engine_app INTERFACE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1
  -sPTHREAD_POOL_SIZE=2 -sFETCH=1 -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  -lidbfs.js -lopenal
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/page.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  # The UI's font is found where Debian puts it, so the page carries it at the same path.
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/index.html COPYONLY)
# EM_ASM blocks name their arguments $0, $1...
target_compile_options(engine_app PRIVATE -Wno-dollar-in-identifier-extension)
# The page's script and the packed assets are relinked whenever one of them changes.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET engine_app APPEND PROPERTY INTERFACE_LINK_DEPENDS ${packed_assets}
                                                                     ${CMAKE_CURRENT_LIST_DIR}/page.js)
