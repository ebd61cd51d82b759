# In the WebAssembly build (cmake/toolchains/emscripten.cmake) the programs
# of a folder that includes this run under node: the tests and the fuzzers'
# replays.  They reach the build machine's files through node (the real
# saved games, the corpora), load their .wasm synchronously, since node
# 20's fetch takes no file path, and end with their status once main
# returns.
if(EMSCRIPTEN)
  add_link_options(-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
endif()
