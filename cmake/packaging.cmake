# Installing Qelmora as a desktop program, and its Debian package.
#
# Included at the end of the top-level CMakeLists.txt, after every program target is defined.
# The programs install themselves (cli/, app/); this file adds what makes them a desktop program:
# the menu entry, the AppStream metadata, the icons in the hicolor theme and the licence, then
# hands the whole install tree to CPack.

include(GNUInstallDirs)

set(QELMORA_APP_ID org.qelmora.Qelmora)
set(resources ${PROJECT_SOURCE_DIR}/resources)

if(NOT QELMORA_ENGINE_ONLY)
  install(FILES ${resources}/${QELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${resources}/${QELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The rendered sizes and the scalable drawing, already in the theme's layout.
  install(DIRECTORY ${resources}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qelmora RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qelmora)
set(CPACK_PACKAGE_VENDOR "Qelmora developers")
set(CPACK_PACKAGE_CONTACT "Qelmora developers <dev@qelmora.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://qelmora.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Perpetual Chinese calendar in the notification area")
set(CPACK_PACKAGE_DESCRIPTION
  "Qelmora shows the Gregorian and the Chinese lunar calendar side by side for the years 1901 to 2050: lunar days, solar terms, festivals, stem and branch names and the almanac, with yearly reminders on solar or lunar dates. It includes qelmora-cal, the same calendar in the terminal.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (package dpkg-dev) turns the programs' shared libraries into the Depends field.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET qelmora)
  # The desktop program links Qt, but Qt finds its window-system plugins only at run time.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
include(CPack)
