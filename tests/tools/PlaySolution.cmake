# Solves a level with `torte level solve --json`, plays the script it prints with `torte sim` and checks that
# the game was won in exactly the moves the solver counted. Called with -D:
#   TORTE   the game executable
#   LEVEL   the level file
#   SCRIPT  where to write the script
execute_process(COMMAND ${TORTE} level solve ${LEVEL} --json RESULT_VARIABLE result OUTPUT_VARIABLE solution
                ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "torte level solve ended with ${result}\nstdout: ${solution}\nstderr: ${err}")
endif()
string(JSON moves GET "${solution}" moves)
string(JSON script GET "${solution}" script)
file(WRITE ${SCRIPT} "${script}")

execute_process(COMMAND ${TORTE} sim ${LEVEL} --script ${SCRIPT} --settle 0 RESULT_VARIABLE result
                OUTPUT_VARIABLE snapshot ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "torte sim ended with ${result}\nstdout: ${snapshot}\nstderr: ${err}")
endif()
string(JSON state GET "${snapshot}" gameState)
string(JSON screen GET "${snapshot}" screen)
string(JSON steps GET "${snapshot}" currentSteps)
string(JSON cakes GET "${snapshot}" matchingListsCount)
string(JSON goal GET "${snapshot}" stackWinAmount)
if(NOT state STREQUAL "Win" OR NOT screen STREQUAL "win" OR NOT steps EQUAL moves OR NOT cakes EQUAL goal)
    message(FATAL_ERROR "the script of ${moves} moves left the game ${state} on the ${screen} screen after "
                        "${steps} moves with ${cakes} of ${goal} cakes\nscript:\n${script}")
endif()
