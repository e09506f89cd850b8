# cmake --install and cpack -G DEB: the programs, their manual pages, the menu entry, AppStream
# metadata, icons, the MIME type of .gwd files and the documents. One application id names the
# desktop file, the metadata and the icon.
include(GNUInstallDirs)
set(appId org.gantrywork.Gantrywork)

install(TARGETS gantrywork-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(manPages gantrywork-cli)
if(TARGET gantrywork)
    install(TARGETS gantrywork RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND manPages gantrywork)
    install(FILES desktop/${appId}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES desktop/${appId}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES resources/icon/gantrywork.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${appId}.svg)
    foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
        install(FILES desktop/icons/${size}x${size}/${appId}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES desktop/gantrywork-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME gantrywork.xml)
endif()

# Manual pages go in compressed, as Debian keeps them (gzip -n: the same bytes on every build).
find_program(GZIP gzip REQUIRED)
foreach(page IN LISTS manPages)
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/doc/${page}.1 > ${compressed}
        DEPENDS ${CMAKE_SOURCE_DIR}/doc/${page}.1
        COMMENT "Compressing the manual page ${page}(1)")
    list(APPEND compressedPages ${compressed})
endforeach()
add_custom_target(man-pages ALL DEPENDS ${compressedPages})
install(FILES ${compressedPages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(docDir ${CMAKE_INSTALL_DATADIR}/doc/gantrywork)
install(FILES README.md LICENSE DESTINATION ${docDir})
install(FILES resources/font/OFL.txt DESTINATION ${docDir} RENAME OFL-Terminus-Font.txt)
install(DIRECTORY ${guideDir} DESTINATION ${docDir})

include(cmake/Package.cmake)
