# cmake -DSHELL=shell-configured.html -DWORDS=first-box.js -DOUT=shell.html -P FirstBoxWords.cmake
# Writes the page's shell with the words of its first box (FirstBox.cpp) in place of
# @PONYARA_FIRST_BOX@; fails when the shell has no such place.
file(READ "${SHELL}" shell)
file(READ "${WORDS}" words)
string(STRIP "${words}" words)
string(FIND "${shell}" "@PONYARA_FIRST_BOX@" at)
if(at EQUAL -1 OR words STREQUAL "")
  message(FATAL_ERROR "${SHELL}: no place for the first box's words, or no words in ${WORDS}")
endif()
string(REPLACE "@PONYARA_FIRST_BOX@" "${words}" shell "${shell}")
file(WRITE "${OUT}" "${shell}")
