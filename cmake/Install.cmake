# What `cmake --install` lays out under the prefix:
#   bin/quillaby, bin/quillaby-cli          (QUILLABY_INSTALL_BINDIR; the Debian package uses games/)
#   share/quillaby/     Default.qby, Default.solutions, Help.htm (Help_de.htm, Help_fr.htm), help/*.png, sounds/*.wav,
#                       sprites/*.png, icons/quillaby.png, translations/quillaby_{de,fr}.qm
#   share/icons/hicolor/{16x16..256x256,scalable}/apps/quillaby.{png,svg}
#   share/applications/quillaby.desktop and quillaby.editor.desktop (hidden: "Open With" the
#                       editor; named to sort after quillaby.desktop, which stays the default)
#   share/mime/packages/quillaby.xml        the system-wide file type
#   share/metainfo/org.example.quillaby.metainfo.xml   what software centres show
#   share/man/man6/quillaby.6.gz, quillaby-cli.6.gz
#   share/doc/quillaby/copyright, changelog.gz
# The program finds share/quillaby as ../share/quillaby beside its own folder, from bin/ and
# games/ alike. A program installed so writes no per-user desktop files.

include(GNUInstallDirs)

set(QUILLABY_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where the programs go, below the prefix")
set(QUILLABY_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/quillaby)

foreach(program quillaby quillaby-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${QUILLABY_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES
    ${PROJECT_SOURCE_DIR}/data/Default.qby
    ${PROJECT_SOURCE_DIR}/data/Default.solutions
    ${PROJECT_SOURCE_DIR}/data/Help.htm
    ${PROJECT_SOURCE_DIR}/data/Help_de.htm
    ${PROJECT_SOURCE_DIR}/data/Help_fr.htm
  DESTINATION ${QUILLABY_DATA_DESTINATION})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help
  DESTINATION ${QUILLABY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/quillaby.png DESTINATION ${QUILLABY_DATA_DESTINATION}/icons)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/sounds
  DESTINATION ${QUILLABY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.wav")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/sprites
  DESTINATION ${QUILLABY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.png")

# The desktop's view of the program for every user: the icons, the file type, the menu entry
# and the hidden editor entry, which run the installed program by the name found on PATH.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/quillaby.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/quillaby.desktop ${PROJECT_SOURCE_DIR}/data/desktop/quillaby.editor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.example.quillaby.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go compressed, as Debian wants them; -n keeps the
# compressed bytes free of time stamps, so a rebuild gives the same package.
find_program(GZIP_PROGRAM gzip)
set(compressed_docs)
foreach(doc man/quillaby.6 man/quillaby-cli.6 package/changelog)
  get_filename_component(name ${doc} NAME)
  if(GZIP_PROGRAM)
    set(output ${PROJECT_BINARY_DIR}/docs/${name}.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
      COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/data/${doc} > ${output}
      DEPENDS ${PROJECT_SOURCE_DIR}/data/${doc} VERBATIM)
  else()
    set(output ${PROJECT_SOURCE_DIR}/data/${doc})
  endif()
  list(APPEND compressed_docs ${output})
  if(doc MATCHES "^man/")
    install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  else()
    install(FILES ${output} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillaby)
  endif()
endforeach()
add_custom_target(quillaby_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillaby)
