# cpack -G DEB in the build folder: gantrywork_1.77-1_amd64.deb, its dependencies found from the
# binaries by dpkg-shlibdeps.
set(GANTRYWORK_MAINTAINER "Gantrywork developers <maintainers@gantrywork.org>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian wants its copyright file and a changelog beside the other documents.
set(debianChangelog ${CMAKE_BINARY_DIR}/package/changelog.Debian.gz)
add_custom_command(OUTPUT ${debianChangelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/doc/changelog.Debian > ${debianChangelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/changelog.Debian
    COMMENT "Compressing the Debian changelog")
add_custom_target(debian-changelog ALL DEPENDS ${debianChangelog})
install(FILES doc/copyright ${debianChangelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gantrywork)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gantrywork)
set(CPACK_PACKAGE_VENDOR "Gantrywork")
set(CPACK_PACKAGE_CONTACT "${GANTRYWORK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "model bridge simulator for teaching")
set(CPACK_PACKAGE_DESCRIPTION
"Gantrywork is a simulator for small model bridges and trusses built from balsa
and basswood sticks, made for teaching. A student draws a plane structure on a
grid, picks each member's wood section and whether its ends are pinned or
glued, and asks for an analysis: a linear-elastic plane-frame solve, every
member rated against tension, crushing or buckling, and bending, and the
breaking load found. The outcome is animated and written as data and results
reports.
.
The package holds the desktop program gantrywork and gantrywork-cli, the
command-line companion that analyses a whole class's designs in batch.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY gantrywork)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GANTRYWORK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://gantrywork.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by no linker: the SVG reader the program draws its window icon with.
if(TARGET gantrywork)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
