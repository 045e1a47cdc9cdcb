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
              ${VISTREL_SKY_PICTURES}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel)
install(FILES ${PROJECT_SOURCE_DIR}/docs/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel/docs)

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME vistrel)
set(CPACK_PACKAGE_VENDOR "Pellamar")
set(CPACK_PACKAGE_CONTACT "Pellamar <vistrel@pellamar.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Imaging calculator for a camera behind a telescope")
set(CPACK_PACKAGE_DESCRIPTION "Pick a telescope and a camera from an editable catalogue, or type their
figures, and see at once the chip size, the effective focal length and focal
ratio, the image scale, the field of view, the critical focus zone and an
exposure target. A second window lays the field of view over a sky picture
at true scale.")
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
