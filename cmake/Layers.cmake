# Adds every source file below the given folders to a target.
function(target_folders target)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
  endforeach()
endfunction()

# A library whose include path holds a link to its own folder and nothing else, so that including a game header from it
# does not compile.
function(add_sealed_layer name)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${include_root}/${name} SYMBOLIC)

  add_library(${name} STATIC)
  target_folders(${name} ${name})
  target_include_directories(${name} PUBLIC ${include_root})
endfunction()
