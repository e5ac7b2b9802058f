# g++ 12 destroys the temporaries of a co_await operand twice, and the whole game is written in coroutines.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror)
# A designated initialiser names only the members that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(LLD ld.lld-19)
if(LLD)
  add_link_options(--ld-path=${LLD})
endif()

option(MIVORA_SANITIZE "Build with ASan and UBSan" OFF)
if(MIVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for libFuzzer in everything, so that the fuzz targets can be built beside the sanitized tests.
option(MIVORA_FUZZ "Build the fuzz targets; needs MIVORA_SANITIZE" OFF)
if(MIVORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
