# Plays a script with `screenshot` lines twice, each run in a folder of its own, and checks that both runs
# saved the same pictures byte for byte and that the pictures of one run differ where the game changed.
# Called with -D: TORTE (the game), LEVEL, SCRIPT, WORK (a folder for the runs).
file(REMOVE_RECURSE "${WORK}")
foreach(run first second)
    file(MAKE_DIRECTORY "${WORK}/${run}")
    execute_process(COMMAND ${TORTE} sim ${LEVEL} --script ${SCRIPT} WORKING_DIRECTORY "${WORK}/${run}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${run} run ended with ${result}:\n${err}")
    endif()
endforeach()
foreach(picture rest.png lifted.png)
    foreach(run first second)
        if(NOT EXISTS "${WORK}/${run}/${picture}")
            message(FATAL_ERROR "the ${run} run saved no ${picture}")
        endif()
    endforeach()
    file(READ "${WORK}/first/${picture}" header LIMIT 8 HEX)
    if(NOT header STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${picture} is not a PNG file")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/first/${picture}" "${WORK}/second/${picture}"
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "the two runs saved different pictures as ${picture}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/first/rest.png" "${WORK}/first/lifted.png"
                RESULT_VARIABLE same)
if(same EQUAL 0)
    message(FATAL_ERROR "the board at rest and with a group lifted gave the same picture")
endif()
