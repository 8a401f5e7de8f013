# cmake --install: the layout of a Linux install (GNUInstallDirs), the same for a package
# (prefix /usr) and for a user's own (prefix ~/.local).
#   bin/                               the program and its tools
#   share/velnori/samples/             the sample data files a user's folder starts from
#   share/velnori/                     the program's own data: the sky noise model and the notices
#   share/doc/velnori/                 the guide and the notices (the sky noise model's, JPL DE405's)
#   share/man/man1/                    a man page for each executable, made from its --help
#   share/applications/velnori.desktop the menu entry
#   share/metainfo/                    the AppStream description of the program
#   share/icons/hicolor/               the icon, drawn at build time
# The program keeps no data beside an installed executable: its files go to the user's
# folder (see DataFolder.h).

set(velnori_tools velnori-table velnori-sky velnori-outlook velnori-track)
set(velnori_installed ${velnori_tools})
if(VELNORI_GUI)
  list(APPEND velnori_installed velnori)
endif()

install(TARGETS ${velnori_installed} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/samples/ DESTINATION ${VELNORI_INSTALL_DATADIR}/samples)
install(FILES ${VELNORI_OWN_DATA} DESTINATION ${VELNORI_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/gsm2016-sky.LICENSE
              ${CMAKE_SOURCE_DIR}/data/JPL-DE405.NOTICE DESTINATION ${VELNORI_INSTALL_DOCDIR})

# The man pages: help2man reads each executable's --help (the window answers it without a
# display). Without help2man the build goes on without them.
find_program(VELNORI_HELP2MAN help2man)
if(VELNORI_HELP2MAN)
  set(VELNORI_SAMPLES_DIR ${CMAKE_INSTALL_FULL_DATADIR}/velnori/samples)
  set(man_include ${CMAKE_BINARY_DIR}/man/velnori-files.h2m)
  configure_file(${CMAKE_SOURCE_DIR}/man/velnori-files.h2m.in ${man_include} @ONLY)
  set(velnori_summary "Moon-bounce pass tables, the Moon at two stations now and tracking, in windows")
  set(velnori-table_summary "the moon-bounce pass table of two stations on the command line")
  set(velnori-sky_summary "the Sun, the Moon and the EME figures of a contact on the command line")
  set(velnori-outlook_summary "the mutual Moon windows of two stations over the coming days")
  set(velnori-track_summary "Moon tracking of a rotator and a radio through Hamlib")
  set(pages)
  foreach(exe IN LISTS velnori_installed)
    set(page ${CMAKE_BINARY_DIR}/man/${exe}.1)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${VELNORI_HELP2MAN} -DPROGRAM=$<TARGET_FILE:${exe}>
              "-DNAME=${${exe}_summary}" -DINCLUDE=${man_include} -DOUTPUT=${page}
              -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
      DEPENDS ${exe} ${man_include} ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
      COMMENT "The man page of ${exe}")
    list(APPEND pages ${page})
  endforeach()
  add_custom_target(velnori_man_pages ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no man pages")
endif()

if(VELNORI_GUI)
  install(FILES ${CMAKE_SOURCE_DIR}/app/velnori.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/app/org.velnori.velnori.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${VELNORI_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
