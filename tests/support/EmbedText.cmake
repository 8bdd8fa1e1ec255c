# cmake -DIN=FILE -DOUT=FILE -P EmbedText.cmake: writes FILE's text as a C++ raw string
# literal, to be included where a string literal goes.
file(READ "${IN}" text)
file(WRITE "${OUT}" "R\"ponyara_embedded(${text})ponyara_embedded\"\n")
