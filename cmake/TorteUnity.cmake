# Sources that cannot share a unity batch with others, by path from the top of the checkout, each with why.
set(TORTE_UNITY_EXCLUDE)

# Keeps the excluded sources of TARGET out of its batches.
function(torte_apply_unity_exclusions TARGET)
    get_target_property(sources ${TARGET} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE absolute)
        cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(relative IN_LIST TORTE_UNITY_EXCLUDE)
            set_source_files_properties(${source} TARGET_DIRECTORY ${TARGET} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()
