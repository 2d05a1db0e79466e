# Shared compile settings for every target of the project.

# How the build is made faster; none of these changes what is built.
option(TORTE_PCH "Precompile the standard library, glm, the JSON library and the test framework once a build" ON)
option(TORTE_UNITY "Compile each target's sources in batches (a unity build): a faster cold build, a slower rebuild"
       OFF)
set(TORTE_UNITY_BATCH 8 CACHE STRING "Sources in one unity batch")
set(TORTE_LINKER auto CACHE STRING "The linker: auto (mold, else lld, else the compiler's own), mold, lld or default")
set_property(CACHE TORTE_LINKER PROPERTY STRINGS auto mold lld default)

add_library(torte_options INTERFACE)
target_compile_options(torte_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(TORTE_WERROR)
    target_compile_options(torte_options INTERFACE -Werror)
endif()
# g++ 12 reports impossible overlaps inside std::string's own copies when optimising (a known false
# positive of -Wrestrict); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(torte_options INTERFACE -Wno-restrict)
    # Once <string> comes from a precompiled header, the same copies trip -Wstringop-overflow and
    # -Warray-bounds too (builds without one still check both).
    if(TORTE_PCH)
        target_compile_options(torte_options INTERFACE -Wno-stringop-overflow -Wno-array-bounds)
    endif()
endif()
if(TORTE_SANITIZE)
    target_compile_options(torte_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
    target_link_options(torte_options INTERFACE -fsanitize=address,undefined)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/TorteLinker.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TortePrecompiled.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TorteUnity.cmake)
# Emscripten links with its own wasm-ld.
if(NOT EMSCRIPTEN)
    torte_choose_linker()
endif()
if(TORTE_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TORTE_UNITY_BATCH})
endif()
# Once every folder has made its targets: each compiled target gets its precompiled headers and its unity
# exclusions, whoever made it.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL torte_finish_targets)

# Game code must reach SDL and GL only through the engine; these shadow headers make a stray include fail.
set(TORTE_FORBIDDEN_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/forbidden-includes)

# The folder of include paths that shows exactly the src/ folders FOLDERS, each through a link: a target that
# includes it sees those folders and nothing else of src/, so an include of a folder the target does not link
# fails to compile. An engine module is a folder of its own (engine/core, engine/platform/sdl).
function(torte_include_root OUT)
    set(root ${PROJECT_BINARY_DIR}/include-roots)
    list(JOIN ARGN "+" name)
    string(REPLACE "/" "-" name "${name}")
    set(dir ${root}/${name})
    foreach(folder IN LISTS ARGN)
        if(NOT EXISTS ${dir}/${folder})
            cmake_path(GET folder PARENT_PATH parent)
            file(MAKE_DIRECTORY ${dir}/${parent})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
        endif()
    endforeach()
    set(${OUT} ${dir} PARENT_SCOPE)
endfunction()

# The folder of src/ that DIR is in, as an include root shows it: the top folder (board), or below src/engine
# the module (engine/core, engine/platform/sdl).
function(torte_source_folder DIR OUT)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${DIR})
    if(relative MATCHES "^engine/platform/[^/]+")
        set(folder ${CMAKE_MATCH_0})
    elseif(relative MATCHES "^engine/[^/]+")
        set(folder ${CMAKE_MATCH_0})
    else()
        string(REGEX REPLACE "/.*" "" folder ${relative})
    endif()
    set(${OUT} ${folder} PARENT_SCOPE)
endfunction()

# Adds one static library made of every source below DIRS (recursively), minus EXCLUDE patterns. Its include
# path shows only the src/ folders (or engine modules) its DIRS are in; it reaches others by linking them.
function(torte_add_library NAME)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
    set(sources)
    set(folders)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
        torte_source_folder(${dir} folder)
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

# The compiled targets made in DIR and the folders below it.
function(torte_targets_below DIR OUT)
    get_property(targets DIRECTORY ${DIR} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY ${DIR} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        torte_targets_below(${folder} below)
        list(APPEND targets ${below})
    endforeach()
    set(compiled)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            list(APPEND compiled ${target})
        endif()
    endforeach()
    set(${OUT} ${compiled} PARENT_SCOPE)
endfunction()

# Run once the folders are done (see the deferred call above), over every compiled target but the donors of
# the precompiled headers.
function(torte_finish_targets)
    torte_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        if(target MATCHES "^torte_pch_")
            continue()
        endif()
        if(TORTE_PCH)
            torte_use_precompiled_headers(${target})
        endif()
        if(TORTE_UNITY)
            torte_apply_unity_exclusions(${target})
        endif()
    endforeach()
endfunction()
