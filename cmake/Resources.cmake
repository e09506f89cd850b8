# Every file below resources/ built into the core as byte arrays: sets embeddedCpp.
file(GLOB_RECURSE resourceFiles CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources
     ${CMAKE_SOURCE_DIR}/resources/*)
list(FILTER resourceFiles EXCLUDE REGEX "(^|/)\\.|\\.txt$|\\.md$|\\.sh$|\\.py$")
list(SORT resourceFiles)
set(resourcePaths "")
foreach(name IN LISTS resourceFiles)
    list(APPEND resourcePaths ${CMAKE_SOURCE_DIR}/resources/${name})
endforeach()
set(embeddedCpp ${CMAKE_BINARY_DIR}/generated/EmbeddedFiles.cpp)
string(REPLACE ";" "\\;" resourceList "${resourceFiles}")
add_custom_command(
    OUTPUT ${embeddedCpp}
    COMMAND ${CMAKE_COMMAND} -DOUT=${embeddedCpp} -DROOT=${CMAKE_SOURCE_DIR}/resources
            "-DFILES=${resourceList}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${resourcePaths} ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    COMMENT "Embedding resources")

