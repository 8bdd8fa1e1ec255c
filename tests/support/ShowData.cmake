# ponyara_show_data(TARGET): builds tests/support/ShowData.cpp into TARGET with the data
# file tests/show.json made into a string literal, and nlohmann's JSON headers on its
# include path through a folder of the build tree that holds only those headers: the
# system's include folder itself on the path would let the build machine's C headers
# stand in for a cross compiler's own.
set(PONYARA_SHOW_JSON "${CMAKE_CURRENT_LIST_DIR}/../show.json")
set(PONYARA_NLOHMANN_INCLUDE "/usr/include" CACHE PATH "The folder holding nlohmann/json.hpp")

function(ponyara_show_data target)
  set(generated "${CMAKE_BINARY_DIR}/show-data")
  add_custom_command(
    OUTPUT "${generated}/ShowJson.inc"
    COMMAND "${CMAKE_COMMAND}" "-DIN=${PONYARA_SHOW_JSON}" "-DOUT=${generated}/ShowJson.inc"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedText.cmake"
    DEPENDS "${PONYARA_SHOW_JSON}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedText.cmake"
    COMMENT "Building the show's data file into the tests")
  target_sources(${target} PRIVATE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ShowData.cpp"
                                   "${generated}/ShowJson.inc")
  target_include_directories(${target} PRIVATE "${generated}")
  if(NOT EXISTS "${PONYARA_NLOHMANN_INCLUDE}/nlohmann/json.hpp")
    message(FATAL_ERROR "nlohmann/json.hpp not found in ${PONYARA_NLOHMANN_INCLUDE} (nlohmann-json3-dev)")
  endif()
  set(only "${CMAKE_BINARY_DIR}/nlohmann-only")
  file(MAKE_DIRECTORY "${only}")
  file(CREATE_LINK "${PONYARA_NLOHMANN_INCLUDE}/nlohmann" "${only}/nlohmann" SYMBOLIC)
  target_include_directories(${target} SYSTEM PRIVATE "${only}")
endfunction()
