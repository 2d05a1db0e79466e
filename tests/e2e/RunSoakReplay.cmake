# Stops a soak at a tap and plays the moves it wrote down again through `torte sim`: the run must end on the
# very snapshot the soak saw. Called with -D:
#   TORTE    the game executable
#   SEED     the soak's seed
#   TAP      the tap to stop at
#   SCRIPT   where the soak writes the moves
execute_process(COMMAND ${TORTE} soak --seed ${SEED} --stop-at ${TAP} --failure-script ${SCRIPT}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "torte soak ended with ${result}\nstdout: ${out}\nstderr: ${err}")
endif()
file(STRINGS "${SCRIPT}" header LIMIT_COUNT 4)
list(GET header 1 replay)
list(GET header 3 expected)
if(NOT replay MATCHES "^# torte sim (.*)$")
    message(FATAL_ERROR "the script does not say how to play it again: ${replay}")
endif()
separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^# " "" expected "${expected}")
execute_process(COMMAND ${TORTE} sim ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE snapshot
                ERROR_VARIABLE err)
string(STRIP "${snapshot}" snapshot)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "torte sim ended with ${result}: ${err}")
endif()
if(NOT snapshot STREQUAL expected)
    message(FATAL_ERROR "the moves played again end elsewhere:\nsoak: ${expected}\nsim:  ${snapshot}")
endif()
