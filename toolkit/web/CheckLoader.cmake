# cmake -DPAGE=index.html -DNAME=wasmBinaryFile -DNODE=node -DDEFLATE=deflate-base64.js
#       -P CheckLoader.cmake
# Fails when the page's loader does not keep its WebAssembly as a data: address under NAME,
# and deletes the page, so that the next build links it again instead of leaving a page that
# cannot start. Otherwise moves that address out of the loader's script into the page's
# inert element for it (shell.html, id "webassembly"), deflated (the zlib format, by
# DEFLATE under NODE), where the page's start-up reads it and inflates it before the
# loader's script is even parsed; the loader keeps an empty data: address. The loader's
# script is kept as text (id "loader"), which the page runs once its first box is painted.
file(READ "${PAGE}" page)
set(element "<script type=\"application/octet-stream\" id=\"webassembly\"></script>")
string(FIND "${page}" "${NAME}=\"data:" at)
string(FIND "${page}" "${element}" into)
if(at EQUAL -1 OR into EQUAL -1 OR into GREATER at)
  file(REMOVE "${PAGE}")
  message(FATAL_ERROR "${PAGE}: its loader keeps the WebAssembly under no ${NAME}=\"data:...\", "
                      "or the page has no empty element for it before the loader; the page's start-up "
                      "(toolkit/web/shell.html) reads it there: name what this Emscripten "
                      "calls it in toolkit/web/CMakeLists.txt")
endif()
string(LENGTH "${NAME}=\"" skip)
math(EXPR begin "${at} + ${skip}")
string(SUBSTRING "${page}" ${begin} -1 rest)
string(FIND "${rest}" "\"" length)
string(SUBSTRING "${rest}" 0 ${length} address)
string(FIND "${address}" "," comma)
math(EXPR comma "${comma} + 1")
string(SUBSTRING "${address}" 0 ${comma} empty)
string(SUBSTRING "${address}" ${comma} -1 digits)
file(WRITE "${PAGE}.wasm.txt" "${digits}")
execute_process(COMMAND "${NODE}" "${DEFLATE}" "${PAGE}.wasm.txt" "${PAGE}.deflated.txt"
                RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${PAGE}" "${PAGE}.wasm.txt" "${PAGE}.deflated.txt")
  message(FATAL_ERROR "${PAGE}: its WebAssembly could not be deflated (${failed})")
endif()
file(READ "${PAGE}.deflated.txt" deflated)
file(REMOVE "${PAGE}.wasm.txt" "${PAGE}.deflated.txt")
math(EXPR end "${begin} + ${length}")
string(SUBSTRING "${page}" 0 ${into} head)
math(EXPR middle_length "${begin} - ${into}")
string(SUBSTRING "${page}" ${into} ${middle_length} middle)
string(SUBSTRING "${page}" ${end} -1 tail)
string(REPLACE "${element}" "<script type=\"application/octet-stream\" id=\"webassembly\">${empty}${deflated}</script>" middle "${middle}")
# The loader's script, the last before its name, is kept as text until the page starts it
# (shell.html), once the first box is painted.
string(FIND "${middle}" "<script>" loader REVERSE)
if(loader EQUAL -1)
  file(REMOVE "${PAGE}")
  message(FATAL_ERROR "${PAGE}: no script of the loader's before its ${NAME}")
endif()
string(SUBSTRING "${middle}" 0 ${loader} before_loader)
math(EXPR after_tag "${loader} + 8")
string(SUBSTRING "${middle}" ${after_tag} -1 loader_text)
set(middle "${before_loader}<script type=\"text/plain\" id=\"loader\">${loader_text}")
file(WRITE "${PAGE}" "${head}${middle}${empty}${tail}")
