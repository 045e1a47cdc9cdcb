# Installation: the program, its launcher on the PATH, the desktop entry, icons,
# AppStream metainfo, the shipped catalogue and sky pictures, and the help page.
include(GNUInstallDirs)

set(VISTREL_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/vistrel")
set(VISTREL_BINARY "${CMAKE_INSTALL_FULL_LIBEXECDIR}/vistrel/vistrel")

install(TARGETS vistrel RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vistrel)
# The launcher seeds the working folder by the same rule as scripts/prepare-working-folder.
file(READ ${CMAKE_CURRENT_LIST_DIR}/seed-working-folder.sh VISTREL_SEEDING)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vistrel-launcher.in ${CMAKE_BINARY_DIR}/vistrel-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/vistrel-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vistrel)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.pellamar.Vistrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.pellamar.Vistrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/vistrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/vistrel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

file(GLOB VISTREL_SKY_PICTURES ${PROJECT_SOURCE_DIR}/data/*.jpg)
install(FILES ${PROJECT_SOURCE_DIR}/data/camera_data.dat ${PROJECT_SOURCE_DIR}/data/deep_sky.csv
              ${PROJECT_SOURCE_DIR}/data/deep_sky_outlines.csv ${PROJECT_SOURCE_DIR}/data/README-deep-sky.md
              ${VISTREL_SKY_PICTURES} ${PROJECT_SOURCE_DIR}/data/superseded-pictures.sha256
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel)
install(FILES ${PROJECT_SOURCE_DIR}/docs/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel/docs)

# The notices of the program, its data and what is linked into it, in
# Debian's machine-readable format; the changelog and the manual page,
# compressed as Debian expects (gzip -9, no name or time stamp inside).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vistrel)
set(VISTREL_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
set(VISTREL_MANPAGE_GZ ${CMAKE_BINARY_DIR}/packaging/vistrel.1.gz)
foreach(pair "changelog;${VISTREL_CHANGELOG_GZ}" "vistrel.1;${VISTREL_MANPAGE_GZ}")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/${source} > ${compressed}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source} VERBATIM)
endforeach()
add_custom_target(vistrel_package_docs ALL DEPENDS ${VISTREL_CHANGELOG_GZ} ${VISTREL_MANPAGE_GZ})
# scripts/package builds only the program; its documents come with it.
add_dependencies(vistrel vistrel_package_docs)
install(FILES ${VISTREL_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vistrel)
install(FILES ${VISTREL_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Libraries linked into the program statically. Each needs its stanza in
# packaging/copyright, whose Files field is the library's file name; the
# packaging test checks that every one here has it. A library added to the
# program's link (a FITS or WCS library, say) joins this list only when it is
# linked statically: shared ones bring their notices in their own packages.
set(VISTREL_STATIC_LIBRARIES)
foreach(library ${BID_LIBRARY} ${ERFA_LIBRARY})
  if(library MATCHES "\\.a$")
    get_filename_component(name ${library} NAME)
    list(APPEND VISTREL_STATIC_LIBRARIES ${name})
  endif()
endforeach()

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME vistrel)
set(CPACK_PACKAGE_VENDOR "Pellamar")
set(CPACK_PACKAGE_CONTACT "Pellamar <vistrel@pellamar.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Imaging calculator for a camera behind a telescope")
set(CPACK_PACKAGE_DESCRIPTION "Pick a telescope and a camera from an editable catalogue, or type their
figures, and the main window shows at once the chip size, the effective focal
length and focal ratio, the image scale, the field of view, the critical focus
zone and an exposure target. The field of view window lays the field over a
sky picture at true scale.
.
Planning windows: find equipment; the sampling and exposure advisor; framing
and mosaic; compare setups; targets from the OpenNGC deep-sky catalogue; the
night at your site, with darkness, altitude and the Moon; the best setup for
a target; and the frame from your camera.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pellamar.org/vistrel")
# The program and its launcher carry the data folder's full path, so the
# package installs exactly where the build was configured to (scripts/package
# configures /usr).
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The decimal library is linked in statically; the Qt libraries come from
# dpkg-shlibdeps. libqt6gui6 also holds the X11 platform plugin and the JPEG
# reader that Qt loads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts for the captions; OpenSSL for the https download of sky pictures.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libssl3")
# xdg-open shows the help page in the browser outside GNOME and KDE.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
