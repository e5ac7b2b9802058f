find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image>=2.6 SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Type REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)

find_file(TEXT_FONT Mplus1-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
