# The user guide: the hand-written pages of doc/guide, the menu guides written from the menu
# table, and pictures that gantrywork-cli draws from the example files, so they show the program
# as it is built. The folder is ${guideDir}; the browser build passes its site folder.
set(guideSource ${CMAKE_SOURCE_DIR}/doc/guide)
set(guideOutputs "")

add_executable(gantrywork-menu-guide ${guideSource}/WriteMenuGuide.cpp)
target_link_libraries(gantrywork-menu-guide PRIVATE gantrywork-core gw-warnings)
if(EMSCRIPTEN)
    target_link_options(gantrywork-menu-guide PRIVATE ${nodeLinkOptions})
    set_target_properties(gantrywork-menu-guide PROPERTIES SUFFIX .js)
endif()

foreach(language IN ITEMS en es)
    add_custom_command(OUTPUT ${guideDir}/${language}/menu-guide.html
        COMMAND ${CMAKE_COMMAND} -E make_directory ${guideDir}/${language}
        COMMAND gantrywork-menu-guide ${language} ${guideDir}/${language}/menu-guide.html
        DEPENDS gantrywork-menu-guide
        COMMENT "Writing the ${language} menu guide")
    list(APPEND guideOutputs ${guideDir}/${language}/menu-guide.html)
endforeach()

file(GLOB_RECURSE guidePages CONFIGURE_DEPENDS RELATIVE ${guideSource} ${guideSource}/*.html ${guideSource}/*.css)
foreach(page IN LISTS guidePages)
    add_custom_command(OUTPUT ${guideDir}/${page}
        COMMAND ${CMAKE_COMMAND} -E copy ${guideSource}/${page} ${guideDir}/${page}
        DEPENDS ${guideSource}/${page})
    list(APPEND guideOutputs ${guideDir}/${page})
endforeach()

# name|example file|render options, separated by commas
set(guidePictures
    "drawing|pratt-truss|"
    "joint-numbers|pratt-truss|--joint-numbers"
    "section-labels|pratt-truss|--section-labels"
    "pinned-ends|warren-truss|--fixity-marks,--member-numbers"
    "glued-frame|glued-frame|"
    "load-magnitudes|si-bridge|--load-magnitudes"
    "triangles|warren-truss|--triangles"
    "stress-levels|pratt-truss|--stress-levels"
    "broken-members|pratt-truss|--broken-members")
foreach(picture IN LISTS guidePictures)
    string(REPLACE "," ";" picture "${picture}")
    string(REPLACE "|" ";" fields "${picture}")
    list(GET fields 0 name)
    list(GET fields 1 example)
    list(SUBLIST fields 2 -1 options)
    set(output ${guideDir}/images/${name}.png)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${guideDir}/images
        COMMAND gantrywork-cli render ${CMAKE_SOURCE_DIR}/examples/${example}.gwd -o ${output} ${options}
        DEPENDS gantrywork-cli ${CMAKE_SOURCE_DIR}/examples/${example}.gwd
        COMMENT "Drawing the guide's picture ${name}.png")
    list(APPEND guideOutputs ${output})
endforeach()

# Three pictures of Analyze: a load step, the collapse and the summary at the end.
set(analyzePictures ${guideDir}/images/analyze-loading.png ${guideDir}/images/analyze-collapse.png
    ${guideDir}/images/analyze-result.png)
add_custom_command(OUTPUT ${analyzePictures}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:gantrywork-cli> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DSTRUCTURE=${CMAKE_SOURCE_DIR}/examples/pratt-truss.gwd -DFRAMES=${CMAKE_CURRENT_BINARY_DIR}/guide-frames
            -DOUTPUT=${guideDir}/images -P ${CMAKE_SOURCE_DIR}/cmake/GuideAnalyzePictures.cmake
    DEPENDS gantrywork-cli ${CMAKE_SOURCE_DIR}/examples/pratt-truss.gwd ${CMAKE_SOURCE_DIR}/cmake/GuideAnalyzePictures.cmake
    COMMENT "Drawing the guide's pictures of Analyze")
list(APPEND guideOutputs ${analyzePictures})

add_custom_target(guide ALL DEPENDS ${guideOutputs})
if(TARGET programs)
    add_dependencies(programs guide)
endif()
