# cmake -DPAGE=index.html -DNAME=wasmBinaryFile -P CheckLoader.cmake
# Fails when the page's loader does not keep its WebAssembly as a data: address under NAME,
# where the page's start-up reads it (shell.html), and deletes the page, so that the next
# build links it again instead of leaving a page that cannot start.
file(READ "${PAGE}" page)
string(FIND "${page}" "${NAME}=\"data:" at)
if(at EQUAL -1)
  file(REMOVE "${PAGE}")
  message(FATAL_ERROR "${PAGE}: its loader keeps the WebAssembly under no ${NAME}=\"data:...\"; "
                      "the page's start-up (toolkit/web/shell.html) reads it there: name what "
                      "this Emscripten calls it in toolkit/web/CMakeLists.txt")
endif()
