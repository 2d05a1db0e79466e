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

# The folder of include paths that shows exactly the src/ folders FOLDERS, each through a link: a target that
# includes it sees those folders and nothing else of src/, so an include of a folder the target does not link
# fails to compile.
function(torte_include_root OUT)
    set(root ${PROJECT_BINARY_DIR}/include-roots)
    list(JOIN ARGN "+" name)
    set(dir ${root}/${name})
    foreach(folder IN LISTS ARGN)
        if(NOT EXISTS ${dir}/${folder})
            file(MAKE_DIRECTORY ${dir})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
        endif()
    endforeach()
    set(${OUT} ${dir} PARENT_SCOPE)
endfunction()

# Adds one static library made of every source below DIR (recursively), minus EXCLUDE patterns. Its include
# path shows only the src/ folders its DIRS are in; it reaches other folders by linking their libraries.
function(torte_add_library NAME)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
    set(sources)
    set(folders)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${dir})
        string(REGEX REPLACE "/.*" "" folder ${relative})
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    torte_include_root(include_root ${folders})
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    if(sources)
        add_library(${NAME} STATIC ${sources})
        target_include_directories(${NAME} PUBLIC ${include_root})
        target_link_libraries(${NAME} PUBLIC torte_options)
    else()
        # A folder of headers only (or not yet written): still a target others can link.
        add_library(${NAME} INTERFACE)
        target_include_directories(${NAME} INTERFACE ${include_root})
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
