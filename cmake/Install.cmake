# `cmake --install` puts the game (not the tools) into a prefix from which it runs wherever the prefix lies: the
# program in bin, what it reads in share/mivora, a desktop entry and an icon, and in share/doc/mivora the licences of
# everything that it links or loads, copied from the system at install time.
include(GNUInstallDirs)

set(MIVORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/mivora)
set(MIVORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/mivora)

install(TARGETS mivora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${MIVORA_DATA_DIR})
install(DIRECTORY ${ASSET_ROOT}/sounds DESTINATION ${MIVORA_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/mivora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/brand/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME mivora.svg)

# The fonts stay those of their packages, as in the build folder.
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MIVORA_DATA_DIR}/fonts\")
  file(MAKE_DIRECTORY \${fonts})
  file(CREATE_LINK ${TEXT_FONT} \${fonts}/text.otf SYMBOLIC)
  file(CREATE_LINK ${EMOJI_FONT} \${fonts}/emoji.ttf SYMBOLIC)
")

# The header-only libraries are built into the program.
find_file(JSON_HEADER nlohmann/json.hpp REQUIRED)
find_file(GLM_HEADER glm/glm.hpp REQUIRED)
install(CODE "
  set(MIVORA_PROGRAM \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mivora\")
  set(MIVORA_USED \"${TEXT_FONT};${EMOJI_FONT};${JSON_HEADER};${GLM_HEADER}\")
  set(MIVORA_LICENCES \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MIVORA_DOC_DIR}/licences\")
  include(${PROJECT_SOURCE_DIR}/cmake/InstallLicences.cmake)
")
