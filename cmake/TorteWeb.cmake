# The browser build's dependencies. The header-only libraries come from the same Debian packages as the
# desktop build's; Emscripten's toolchain keeps the system's include folder out of sight (its headers are for
# another C library), so each library is shown to the compiler through a folder of its own that links to it.
set(TORTE_WEB_SYSTEM_INCLUDE /usr/include CACHE PATH "Where the Debian packages put glm, nlohmann-json and stb")
set(TORTE_WEB_HEADERS ${PROJECT_BINARY_DIR}/web-headers)
foreach(library glm nlohmann stb)
    if(NOT EXISTS ${TORTE_WEB_SYSTEM_INCLUDE}/${library})
        message(FATAL_ERROR "${TORTE_WEB_SYSTEM_INCLUDE}/${library} is missing: scripts/setup installs it")
    endif()
    if(NOT EXISTS ${TORTE_WEB_HEADERS}/${library})
        file(MAKE_DIRECTORY ${TORTE_WEB_HEADERS})
        file(CREATE_LINK ${TORTE_WEB_SYSTEM_INCLUDE}/${library} ${TORTE_WEB_HEADERS}/${library} SYMBOLIC)
    endif()
endforeach()

# Standard headers that Debian's Emscripten lacks, given by the project, for every target.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-compat)
# The game catches what its loaders and tools throw (a bad file is refused, not a crash); Emscripten leaves
# catching out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its compiler warns that it will want the standard names itself, which web-compat/coroutine gives.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${TORTE_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${TORTE_WEB_HEADERS})

# Debug hooks for the browser test: the page can read the board and where its layers are on the screen.
option(TORTE_WEB_TEST_HOOK "Give the page the test hook that the browser test drives the game through" OFF)
