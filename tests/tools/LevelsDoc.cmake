# Checks the shipped levels as a designer does, from the checkout: every one must be won within its budget, and
# docs/levels.md must show the very table `torte level check data/levels` prints. Called with -D:
#   TORTE   the game executable
#   ROOT    the checkout
execute_process(COMMAND ${TORTE} level check data/levels WORKING_DIRECTORY ${ROOT}
                RESULT_VARIABLE result OUTPUT_VARIABLE table ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "torte level check data/levels ended with ${result}\n${table}${err}")
endif()
file(READ ${ROOT}/docs/levels.md doc)
string(REGEX MATCH "<!-- level check -->\n```\n(.*)```\n<!-- end of level check -->" found "${doc}")
if(NOT found)
    message(FATAL_ERROR "docs/levels.md has no level check table between its markers")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL table)
    message(FATAL_ERROR "docs/levels.md shows another table than the levels give; run scripts/levels-doc\n"
                        "the levels give:\n${table}")
endif()
