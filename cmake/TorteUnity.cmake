# Sources that cannot share a unity batch with others, by path from the top of the checkout, each with why.
set(TORTE_UNITY_EXCLUDE
    # They compile the stb libraries, whose macros and static helpers would reach the rest of a batch, and
    # whose functions would come with any file of it (tests/engine/graphics/ImageTest.cpp compiles stb_image
    # too).
    src/engine/text/Font.cpp
    src/engine/graphics/Image.cpp
    src/engine/graphics/PngDecoder.cpp
    # Its load attempt keeps an outcome whose type lives in the file's anonymous namespace, which a batch's
    # later files may not do (-Wsubobject-linkage).
    src/engine/store/StoreFile.cpp
    # Their same-place tolerance takes the name of the extruder's own (src/engine/mesh/Extruder.cpp).
    src/engine/mesh/Lathe.cpp
    src/engine/mesh/RoundedBoxGenerator.cpp
    # Its full turn takes the name of the emitter shape's own (src/engine/particles/EmitterShape.cpp).
    src/engine/particles/ParticleSystem.cpp
    # Its GL query helper takes the name of the renderer's own (src/engine/render/GlRenderer.cpp).
    src/engine/render/GlUiRenderer.cpp
    # Its colours take the names of the render output test's own (tests/engine/render/RenderOutputTest.cpp).
    tests/engine/render/UiRenderTest.cpp
    # Its rim colour and face share take the names of the coin picture's own (src/flow/CoinArt.cpp).
    src/flow/CollectableCoinBuilder.cpp)

# Targets compiled file by file all the same, each with why.
set(TORTE_UNITY_EXCLUDE_TARGETS
    # Their test files give their helpers the same names (TOLERANCE, BOARD, DOWN) in anonymous namespaces.
    torte_engine_tests
    torte_board_tests
    # Their tables name their layers alike (R, B, G), each file with its own colours.
    torte_rules_tests)

# Keeps the excluded sources of TARGET out of its batches, or the whole target when it is excluded.
function(torte_apply_unity_exclusions TARGET)
    if("${TARGET}" IN_LIST TORTE_UNITY_EXCLUDE_TARGETS)
        set_target_properties(${TARGET} PROPERTIES UNITY_BUILD OFF)
        return()
    endif()
    get_target_property(sources ${TARGET} SOURCES)
    get_target_property(folder ${TARGET} SOURCE_DIR)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE absolute)
        cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        if(relative IN_LIST TORTE_UNITY_EXCLUDE)
            set_source_files_properties(${source} TARGET_DIRECTORY ${TARGET}
                                        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()
