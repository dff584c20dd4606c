# `make package`: a .deb whose library dependencies dpkg-shlibdeps reads off the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME addquiz)
set(CPACK_PACKAGE_CONTACT "The addquiz developers <developers@addquiz.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Addition practice for children, in Simplified Chinese")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The plugin that Qt loads at run time, which no library dependency shows: the X11 platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The faces the window is designed with, and fcitx5's module so its users can type.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, fonts-liberation2, fcitx5-frontend-qt6")
include(CPack)
