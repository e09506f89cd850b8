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

file(GLOB_RECURSE coreSources CONFIGURE_DEPENDS
     src/model/*.cpp src/analysis/*.cpp src/io/*.cpp src/render/*.cpp src/app/*.cpp src/resources/*.cpp)
add_library(gantrywork-core STATIC ${coreSources} ${embeddedCpp})
target_include_directories(gantrywork-core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(gantrywork-core SYSTEM PUBLIC ${hostHeaders})
target_include_directories(gantrywork-core SYSTEM PRIVATE ${hostHeaders}/stb)
target_link_libraries(gantrywork-core PUBLIC PNG::PNG JPEG::JPEG PRIVATE gw-warnings)

file(GLOB_RECURSE headlessSources CONFIGURE_DEPENDS src/platform/headless/*.cpp)
add_library(gantrywork-headless STATIC ${headlessSources})
target_link_libraries(gantrywork-headless PUBLIC gantrywork-core PRIVATE gw-warnings)

# Node programs read and write the host's files directly and may grow their memory; the wasm
# travels inside the script, so plain `node gantrywork-cli.js` needs no fetch.
set(nodeLinkOptions -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=1048576)

# The companion: printing needs the desktop build's PDF device, so the web build leaves it out.
file(GLOB_RECURSE cliSources CONFIGURE_DEPENDS src/cli/*.cpp)
list(FILTER cliSources EXCLUDE REGEX "/cli/PrintCommand\\.cpp$")
add_executable(gantrywork-cli ${cliSources})
set_target_properties(gantrywork-cli PROPERTIES SUFFIX .js)
target_include_directories(gantrywork-cli PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(gantrywork-cli PRIVATE gantrywork-headless gw-warnings)
target_link_options(gantrywork-cli PRIVATE ${nodeLinkOptions})

enable_testing()
set(GANTRYWORK_NATIVE_BUILD "" CACHE PATH "A native build folder whose gantrywork-cli the web one is compared with")
add_test(NAME web-cli-matches-native COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/cli-matches-native.sh
         ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${GANTRYWORK_NATIVE_BUILD})
set_tests_properties(web-cli-matches-native PROPERTIES SKIP_RETURN_CODE 77)
