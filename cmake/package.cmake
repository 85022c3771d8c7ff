# The Debian package: `cpack` in a configured build folder (scripts/package does
# it all). Library dependencies come from dpkg-shlibdeps on the binary and its
# print module; only what the program loads at run time without linking it is
# named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora-quintrel)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "Quorvane developers <dev@quorvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adding machine with a paper tape")
set(CPACK_PACKAGE_DESCRIPTION "A desktop adding machine for people who add up columns of money all day.
Every number and every total is written on a recording tape with its operator.
It has a cents mode and a time mode, sums numbers copied to the clipboard,
writes amounts out in words, and works out date spans and built-in interest.
It speaks English or Portuguese, following the regional settings.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 platform is a plugin, not a linked library, so dpkg-shlibdeps cannot
# see it; without it the window cannot open. Wayland, Qt's own translations and
# a fixed-pitch font for the tape are welcome but not required; so is the
# metric-compatible Courier that fontconfig gives for the "courier new" a
# print asks for (without it the print falls back to the tape's face), and
# xdg-utils, whose xdg-open and xdg-email open the web site and the mail.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-urw-base35 | fonts-liberation2, xdg-utils")
include(CPack)
