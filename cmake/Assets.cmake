# The programs read everything from the folder "assets" beside them. Authored files and fonts are linked into it, so an
# edit shows on the next start; sounds are synthesised into it.
set(ASSET_ROOT ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_ROOT}/fonts ${ASSET_ROOT}/sounds)
file(CREATE_LINK ${TEXT_FONT} ${ASSET_ROOT}/fonts/text.otf SYMBOLIC)
file(CREATE_LINK ${EMOJI_FONT} ${ASSET_ROOT}/fonts/emoji.ttf SYMBOLIC)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS folders)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${ASSET_ROOT}/${folder} SYMBOLIC)
endforeach()

set(instruments ${PROJECT_SOURCE_DIR}/assets/audio/instruments.txt)
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/*.score)
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  set(wave ${ASSET_ROOT}/sounds/${name}.wav)
  add_custom_command(
    OUTPUT ${wave}
    COMMAND mivora-synth ${instruments} ${score} ${wave}
    DEPENDS mivora-synth ${instruments} ${score}
    COMMENT "Synthesising ${name}")
  list(APPEND waves ${wave})
endforeach()

add_custom_target(Sounds ALL DEPENDS ${waves})
add_dependencies(mivora Sounds)
add_dependencies(mivora-drive Sounds)
