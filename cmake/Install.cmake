# What `cmake --install` lays out under the prefix:
#   bin/quillaby
#   share/quillaby/     Default.qby, Default.solutions, Help.htm, help/*.png, sounds/*.wav, sprites/*.png, icons/quillaby.png
#   share/icons/hicolor/48x48/apps/quillaby.png, share/applications/quillaby.desktop,
#   share/mime/packages/quillaby.xml   (the system-wide file type; each user's start adds a per-user copy)
# The program finds share/quillaby as ../share/quillaby beside its own folder.

include(GNUInstallDirs)

set(QUILLABY_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/quillaby)

if(TARGET quillaby)
  install(TARGETS quillaby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES
    ${PROJECT_SOURCE_DIR}/data/Default.qby
    ${PROJECT_SOURCE_DIR}/data/Default.solutions
    ${PROJECT_SOURCE_DIR}/data/Help.htm
  DESTINATION ${QUILLABY_DATA_DESTINATION})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help ${PROJECT_SOURCE_DIR}/data/icons
  DESTINATION ${QUILLABY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/sounds
  DESTINATION ${QUILLABY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.wav")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/sprites
  DESTINATION ${QUILLABY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.png")

# The desktop's view of the program for every user: the icon, the file type and a menu entry
# that runs the installed program by the name found on PATH.
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/quillaby.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/quillaby.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/quillaby.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
