# The program as a Linux desktop installs it: the binary, its desktop entry,
# its icon at every size and its AppStream metadata, then a Debian package of
# them (cmake/package.cmake). Included from the top-level CMakeLists.txt after
# the velmora-quintrel target.
include(GNUInstallDirs)

# One id names the desktop entry, the icon, the metainfo and the window's class,
# so a dock groups the running window with its launcher.
set(VQ_APP_ID example.quorvane.VelmoraQuintrel)
target_compile_definitions(velmora-quintrel PRIVATE VQ_APP_ID="${VQ_APP_ID}")

set(VQ_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VQ_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/${VQ_APP_ID}.svg)
set(VQ_ICON_SIZES 16 32 48 64 128 256)

# The PNG sizes are drawn from the one SVG at build time, so they never drift
# from it. They are also compiled into the program as its window icon: it shows
# even when the program runs from the build folder, uninstalled.
find_program(VQ_RSVG_CONVERT rsvg-convert REQUIRED)
set(VQ_ICON_PNGS)
foreach(size ${VQ_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${VQ_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${VQ_ICON_SVG}
    DEPENDS ${VQ_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND VQ_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VQ_APP_ID}.png)
endforeach()
# The window's own icon stops at 128: the 256 size, decoded, kept and copied
# into the window's X property, cost some 0.8 MiB of the start's peak memory,
# and task switchers and docks that want it take it from the installed theme.
set(VQ_WINDOW_ICON_PNGS ${VQ_ICON_PNGS})
list(FILTER VQ_WINDOW_ICON_PNGS EXCLUDE REGEX "/256\\.png$")
qt_add_resources(velmora-quintrel vq_icons PREFIX /icons BASE ${CMAKE_BINARY_DIR}/icons
  FILES ${VQ_WINDOW_ICON_PNGS})
# Every size is drawn for the install, not only those the program holds.
add_custom_target(vq_icon_pngs ALL DEPENDS ${VQ_ICON_PNGS})

# Debian wants the changelog compressed without a timestamp, so the package is
# the same from one build to the next.
set(VQ_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${VQ_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${VQ_PACKAGING_DIR}/changelog ${VQ_CHANGELOG_GZ}
  DEPENDS ${VQ_PACKAGING_DIR}/changelog
  VERBATIM)
set(VQ_MANPAGE_GZ ${CMAKE_BINARY_DIR}/packaging/velmora-quintrel.1.gz)
add_custom_command(OUTPUT ${VQ_MANPAGE_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${VQ_PACKAGING_DIR}/velmora-quintrel.1 ${VQ_MANPAGE_GZ}
  DEPENDS ${VQ_PACKAGING_DIR}/velmora-quintrel.1
  VERBATIM)
add_custom_target(vq_install_data ALL DEPENDS ${VQ_CHANGELOG_GZ} ${VQ_MANPAGE_GZ})

# The changelog's newest entry names the version being packaged.
file(STRINGS ${VQ_PACKAGING_DIR}/changelog VQ_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VQ_CHANGELOG_TOP MATCHES "^velmora-quintrel \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS velmora-quintrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print module is the program's own, not a library for others: a private
# folder, found from the executable's place so that a copy unpacked under
# another root finds its own module. A module is not run: no execute bit.
set(VQ_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/velmora-quintrel)
install(TARGETS vq_print LIBRARY DESTINATION ${VQ_PRIVATE_LIBDIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RELATIVE_PATH VQ_PRINT_MODULE_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_LIBDIR}/velmora-quintrel)
target_compile_definitions(vq_qt PRIVATE VQ_PRINT_MODULE_FROM_BINDIR="${VQ_PRINT_MODULE_FROM_BINDIR}")
install(FILES ${VQ_PACKAGING_DIR}/${VQ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VQ_PACKAGING_DIR}/${VQ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VQ_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VQ_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VQ_PACKAGING_DIR}/copyright ${VQ_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-quintrel)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
