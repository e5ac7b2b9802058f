# Installs the game into a fresh prefix, moves the prefix elsewhere, and starts the installed game there without a
# display until it has shown a few frames.
#
#   cmake -DBUILD=BUILD_DIR -DWORK=SCRATCH_DIR -P InstalledGame.cmake
file(REMOVE_RECURSE ${WORK})
set(installed ${WORK}/installed)
set(moved ${WORK}/moved)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${installed} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(RENAME ${installed} ${moved})

foreach(expected bin/mivora share/applications/mivora.desktop share/icons/hicolor/scalable/apps/mivora.svg
        share/doc/mivora/licences/libsdl2-2.0-0 share/doc/mivora/licences/fonts-mplus
        share/mivora/templates share/mivora/levels/campaign/0600.json share/mivora/sounds share/mivora/fonts/text.otf)
  if(NOT EXISTS ${moved}/${expected})
    message(FATAL_ERROR "the prefix lacks ${expected}")
  endif()
endforeach()
if(EXISTS ${moved}/bin/mivora-drive)
  message(FATAL_ERROR "the tools were installed with the game")
endif()

set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(
  COMMAND timeout --signal=TERM 6 ${moved}/bin/mivora --verbose --size 540x960 --data-dir ${WORK}/data
          --services-dir ${WORK}/services --config-dir ${WORK}/config
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  ERROR_VARIABLE log)
if(NOT log MATCHES "first frame shown")
  message(FATAL_ERROR "the installed game showed no frame (status ${status}):\n${log}")
endif()
if(NOT status EQUAL 124)
  message(FATAL_ERROR "the installed game ended early (status ${status}):\n${log}")
endif()
file(REMOVE_RECURSE ${WORK})
