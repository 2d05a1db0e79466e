# Shared compile settings for every target of the project.
add_library(torte_options INTERFACE)
target_compile_options(torte_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(TORTE_WERROR)
    target_compile_options(torte_options INTERFACE -Werror)
endif()
# g++ 12 reports impossible overlaps inside std::string's own copies when optimising (a known false
# positive of -Wrestrict); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(torte_options INTERFACE -Wno-restrict)
endif()
if(TORTE_SANITIZE)
    target_compile_options(torte_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
    target_link_options(torte_options INTERFACE -fsanitize=address,undefined)
endif()

# Game code must reach SDL and GL only through the engine; these shadow headers make a stray include fail.
set(TORTE_FORBIDDEN_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/forbidden-includes)

# Adds one static library made of every source below DIR (recursively), minus EXCLUDE patterns.
function(torte_add_library NAME)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    if(sources)
        add_library(${NAME} STATIC ${sources})
        target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${NAME} PUBLIC torte_options)
    else()
        # A folder of headers only (or not yet written): still a target others can link.
        add_library(${NAME} INTERFACE)
        target_include_directories(${NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${NAME} INTERFACE torte_options)
    endif()
endfunction()

# Links a library made by torte_add_library, whether it has sources yet or only headers.
function(torte_link NAME)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    get_target_property(type ${NAME} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${NAME} INTERFACE ${ARG_PUBLIC})
    else()
        target_link_libraries(${NAME} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    endif()
endfunction()
