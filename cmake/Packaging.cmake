# Desktop integration and the Debian package: icon, AppStream metadata, manual
# pages, the package's documentation files and the CPack DEB settings.
# `make package` turns the install tree into build/mirakupad_<version>_<arch>.deb.

set(MIRAKU_APP_ID "jp.castorel.mirakupad")
set(MIRAKU_HOMEPAGE "https://castorel.example/mirakupad" CACHE STRING "Home page named in the AppStream metadata")
set(MIRAKU_CONTACT "mirakupad@castorel.example" CACHE STRING "Maintainer address of the package")
# The date of this release, in the two forms the metadata and the changelog use.
set(MIRAKU_RELEASE_DATE "2026-12-12")
set(MIRAKU_RELEASE_DATE_RFC2822 "Sat, 12 Dec 2026 12:00:00 +0000")

set(PKG_OUT ${CMAKE_BINARY_DIR}/packaging)
set(PKG_SRC ${CMAKE_SOURCE_DIR}/data)
set(PKG_OUTPUTS)

# --- Icon: the SVG, and PNGs rendered from it for the sizes desktops ask for.
# The PNGs are laid out in the build tree as installed, so that an uninstalled
# build shows its icon the way an installed one does (see ProgramIcon).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
install(FILES ${PKG_SRC}/icons/mirakupad.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  set(png_dir ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps)
  set(png ${png_dir}/mirakupad.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
                     COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${PKG_SRC}/icons/mirakupad.svg
                     DEPENDS ${PKG_SRC}/icons/mirakupad.svg VERBATIM)
  list(APPEND PKG_OUTPUTS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# --- AppStream metadata; the desktop entry itself is installed with the data.
configure_file(${PKG_SRC}/packaging/mirakupad.metainfo.xml.in ${PKG_OUT}/${MIRAKU_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PKG_OUT}/${MIRAKU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# --- Manual pages, compressed as Debian installs them. miraku(1) is made from
# the tool's --help texts, so it never falls behind the commands.
find_program(HELP2MAN help2man REQUIRED)
set(MAN_OUT ${PKG_OUT}/man)
configure_file(${PKG_SRC}/man/mirakupad.1 ${MAN_OUT}/mirakupad.1 @ONLY)
add_custom_command(OUTPUT ${MAN_OUT}/mirakupad.1.gz
                   COMMAND sh -c "gzip -9nc mirakupad.1 > mirakupad.1.gz"
                   WORKING_DIRECTORY ${MAN_OUT}
                   DEPENDS ${MAN_OUT}/mirakupad.1 VERBATIM)
add_custom_command(OUTPUT ${MAN_OUT}/miraku.1 ${MAN_OUT}/miraku.1.gz
                   COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/miraku-manpage.sh $<TARGET_FILE:miraku>
                           ${MAN_OUT}/miraku.1 ${PROJECT_VERSION} ${MIRAKU_RELEASE_DATE}
                   DEPENDS miraku ${CMAKE_SOURCE_DIR}/cmake/miraku-manpage.sh VERBATIM)
list(APPEND PKG_OUTPUTS ${MAN_OUT}/mirakupad.1.gz ${MAN_OUT}/miraku.1.gz)
install(FILES ${MAN_OUT}/mirakupad.1.gz ${MAN_OUT}/miraku.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- The programs: relocations read-only and bound at start, as Debian links.
foreach(program miraku mirakupad)
  target_link_options(${program} PRIVATE $<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)
endforeach()

# --- The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirakupad)
set(CPACK_PACKAGE_VENDOR Castorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write and learn Vietnamese: keyboard pad, readings, word books")
set(CPACK_PACKAGE_DESCRIPTION
    "MirakuPad helps Japanese- and English-speaking people write and learn\n"
    "Vietnamese: an on-screen Vietnamese keyboard and IPA symbol pad, katakana\n"
    "and IPA readings in the northern and southern dialects, transfer of the\n"
    "typed text into another program's window, word books in class-room\n"
    "folders and a typing quiz. The interface is in Japanese or English.\n"
    "\n"
    "The package also holds the command-line tool miraku, which gives scripts\n"
    "the readings and the word books.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "MirakuPad developers <${MIRAKU_CONTACT}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MIRAKU_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts, the voices and the audio player are found at run time, so shlibdeps
# cannot see them all: Japanese, the Vietnamese letters, the IPA symbols, the
# speech synthesiser with its voice data, and SoX's play.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-noto-core | fonts-dejavu-core, fonts-sil-charis, libespeak-ng1, espeak-ng-data, sox")
# Qt's own dialog texts in Japanese, and the SVG image plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6svg6")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Debian's documentation files of the package: copyright and changelog.
configure_file(${PKG_SRC}/packaging/copyright.in ${PKG_OUT}/doc/copyright @ONLY)
configure_file(${PKG_SRC}/packaging/changelog.Debian.in ${PKG_OUT}/doc/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${PKG_OUT}/doc/changelog.Debian.gz
                   COMMAND sh -c "gzip -9nc changelog.Debian > changelog.Debian.gz"
                   WORKING_DIRECTORY ${PKG_OUT}/doc
                   DEPENDS ${PKG_OUT}/doc/changelog.Debian VERBATIM)
list(APPEND PKG_OUTPUTS ${PKG_OUT}/doc/changelog.Debian.gz)
install(FILES ${PKG_OUT}/doc/copyright ${PKG_OUT}/doc/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mirakupad)

add_custom_target(miraku_packaging ALL DEPENDS ${PKG_OUTPUTS})
include(CPack)
