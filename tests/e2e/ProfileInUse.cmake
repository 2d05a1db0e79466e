# A second game on a player's folder that another one holds: it says so, ends with exit code 1 and leaves
# the folder as it was. Called with -D TORTE, LEVEL and PROFILE; the util-linux `flock` holds the folder
# the way a running game does.
file(REMOVE_RECURSE "${PROFILE}")
file(MAKE_DIRECTORY "${PROFILE}")
set(saved "{\"version\":1,\"ints\":{\"soft_amount\":40}}\n")
file(WRITE "${PROFILE}/save.json" "${saved}")
execute_process(COMMAND flock -o "${PROFILE}" ${TORTE} sim ${LEVEL} --profile ${PROFILE}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 1)
    message(FATAL_ERROR "the second game ended with ${result}, expected 1\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT err MATCHES "Another game is using the player's data in ")
    message(FATAL_ERROR "the second game did not say why it stopped:\n${err}")
endif()
file(GLOB left RELATIVE "${PROFILE}" "${PROFILE}/*")
file(READ "${PROFILE}/save.json" after)
if(NOT left STREQUAL "save.json" OR NOT after STREQUAL saved)
    message(FATAL_ERROR "the second game touched the folder: ${left}")
endif()
