# The core's test programs under node: GoogleTest compiled with emscripten from the source
# Debian's libgtest-dev ships (nothing downloaded), each program linked as the node companion is.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_link_options(${nodeLinkOptions})

# The command-line tests run bin/gantrywork-cli: here it starts the node companion.
configure_file(${CMAKE_CURRENT_LIST_DIR}/gantrywork-cli.sh ${CMAKE_BINARY_DIR}/bin/gantrywork-cli COPYONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What node cannot give a test leaves it out by name, with its reason, from node-exclusions.txt
# ("AREA PATTERN REASON"); configuring lists them, and each run prints its filter.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/node-exclusions.txt exclusions REGEX "^[a-z]")
foreach(exclusion IN LISTS exclusions)
    if(NOT exclusion MATCHES "^([a-z]+) ([^ ]+) (.+)$")
        message(FATAL_ERROR "node-exclusions.txt: not AREA PATTERN REASON: ${exclusion}")
    endif()
    list(APPEND nodeExcluded_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    message(STATUS "Under node, test_${CMAKE_MATCH_1} leaves out ${CMAKE_MATCH_2}: ${CMAKE_MATCH_3}")
endforeach()
foreach(area model analysis io render app cli)
    if(nodeExcluded_${area})
        list(JOIN nodeExcluded_${area} ":" patterns)
        set(nodeFilter_${area} "--gtest_filter=-${patterns}")
    endif()
endforeach()
