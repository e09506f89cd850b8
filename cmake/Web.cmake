# The browser edition: the same core and recording platform compiled with emscripten, the
# companion as a node program over the host's files, and the page (src/platform/web).
set(GANTRYWORK_WEB_LIBRARIES "" CACHE PATH "Prefix of zlib, libpng and libjpeg built by scripts/web-libraries")
if(NOT GANTRYWORK_WEB_LIBRARIES)
    message(FATAL_ERROR "Set GANTRYWORK_WEB_LIBRARIES (scripts/build-web does)")
endif()
set(webLibs ${GANTRYWORK_WEB_LIBRARIES})

add_library(PNG::PNG STATIC IMPORTED)
set_target_properties(PNG::PNG PROPERTIES IMPORTED_LOCATION ${webLibs}/lib/libpng16.a
    INTERFACE_INCLUDE_DIRECTORIES ${webLibs}/include INTERFACE_LINK_LIBRARIES ${webLibs}/lib/libz.a)
add_library(JPEG::JPEG STATIC IMPORTED)
set_target_properties(JPEG::JPEG PROPERTIES IMPORTED_LOCATION ${webLibs}/lib/libjpeg.a
    INTERFACE_INCLUDE_DIRECTORIES ${webLibs}/include)

# The header-only libraries come from the host's Debian packages; only their own folders are
# put on the include path, never the host's C library headers.
set(hostHeaders ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${hostHeaders})
foreach(folder CLI nlohmann stb toml++)
    if(EXISTS /usr/include/${folder} AND NOT EXISTS ${hostHeaders}/${folder})
        file(CREATE_LINK /usr/include/${folder} ${hostHeaders}/${folder} SYMBOLIC)
    endif()
endforeach()

# The core throws and catches in a few places; emscripten leaves exceptions off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The core twice from the same sources: for the node programs (companion, tests) at the build's
# optimisation, and for the page, which every visitor downloads, compiled for size and optimised
# across files at its link. Neither allows fast math or contraction, so both compute the same.
file(GLOB_RECURSE coreSources CONFIGURE_DEPENDS
     src/model/*.cpp src/analysis/*.cpp src/io/*.cpp src/render/*.cpp src/app/*.cpp src/resources/*.cpp)
set(pageOptimisation -Oz -flto)
foreach(core gantrywork-core gantrywork-core-page)
    add_library(${core} STATIC ${coreSources} ${embeddedCpp})
    target_include_directories(${core} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_include_directories(${core} SYSTEM PUBLIC ${hostHeaders})
    target_include_directories(${core} SYSTEM PRIVATE ${hostHeaders}/stb)
    target_link_libraries(${core} PUBLIC PNG::PNG JPEG::JPEG PRIVATE gw-warnings)
endforeach()
target_compile_options(gantrywork-core-page PRIVATE ${pageOptimisation})

file(GLOB_RECURSE headlessSources CONFIGURE_DEPENDS src/platform/headless/*.cpp)
add_library(gantrywork-headless STATIC ${headlessSources})
target_link_libraries(gantrywork-headless PUBLIC gantrywork-core PRIVATE gw-warnings)

# Node programs read and write the host's files directly and may grow their memory; the wasm
# travels inside the script, so plain `node gantrywork-cli.js` needs no fetch.
set(nodeLinkOptions -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=1048576
    -sEXPORTED_FUNCTIONS=_main,_umask --pre-js ${CMAKE_SOURCE_DIR}/cmake/node-umask.js)

# The companion: printing needs the desktop build's PDF device, so the web build leaves it out.
file(GLOB_RECURSE cliSources CONFIGURE_DEPENDS src/cli/*.cpp)
list(FILTER cliSources EXCLUDE REGEX "/cli/PrintCommand\\.cpp$")
add_executable(gantrywork-cli ${cliSources})
set_target_properties(gantrywork-cli PROPERTIES SUFFIX .js)
target_include_directories(gantrywork-cli PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(gantrywork-cli PRIVATE gantrywork-headless gw-warnings)
target_link_options(gantrywork-cli PRIVATE ${nodeLinkOptions})

# The page: the core on the web platform, with the shell that shows it (src/platform/web/site).
file(GLOB webSources CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(gantrywork-page ${webSources})
set_target_properties(gantrywork-page PROPERTIES OUTPUT_NAME gantrywork SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
target_link_libraries(gantrywork-page PRIVATE gantrywork-core-page gw-warnings)
target_compile_options(gantrywork-page PRIVATE ${pageOptimisation})
# Message boxes, file pickers and waits suspend the core until the page answers (asyncify);
# emmalloc, the smaller allocator, is ample for the page's one structure and smaller to download.
target_link_options(gantrywork-page PRIVATE ${pageOptimisation} -sMALLOC=emmalloc -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS -sSINGLE_FILE=1)
# One script holding the wasm, so the page also starts from file:// where nothing can be fetched.
file(GLOB siteFiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/site/*)
list(APPEND siteFiles ${CMAKE_SOURCE_DIR}/resources/icon/gantrywork.svg)
set(siteCopies "")
foreach(file IN LISTS siteFiles)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/site/${name} DEPENDS ${file})
    list(APPEND siteCopies ${CMAKE_BINARY_DIR}/site/${name})
endforeach()
add_custom_target(gantrywork-site ALL DEPENDS ${siteCopies})

# The user guide in the site's guide/ folder, its pictures drawn by the node companion.
set(guideDir ${CMAKE_BINARY_DIR}/site/guide)
include(${CMAKE_SOURCE_DIR}/cmake/Guide.cmake)

enable_testing()
set(GANTRYWORK_NATIVE_BUILD "" CACHE PATH "A native build folder whose gantrywork-cli the web one is compared with")
add_test(NAME web-cli-matches-native COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/cli-matches-native.sh
         ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${GANTRYWORK_NATIVE_BUILD})
set_tests_properties(web-cli-matches-native PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME web-page COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/page-test.sh
         ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${GANTRYWORK_NATIVE_BUILD})
set_tests_properties(web-page PROPERTIES SKIP_RETURN_CODE 77)

# The core's own test programs, run under node by CTest.
option(BUILD_TESTING "The core's test programs under node" ON)
if(BUILD_TESTING)
    add_subdirectory(tests)
endif()
