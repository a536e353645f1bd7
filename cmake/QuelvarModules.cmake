# Every folder of src/ is one static library whose sources are found by glob,
# so adding a file never means editing a build script.

set(QUELVAR_SUBSYSTEMS core survival graph nodes/crew nodes/world nodes/items nodes/crafting nodes/endgame nodes/visuals station outcomes scavenge frontend sharing)
set(QUELVAR_GAME_LIBRARIES "" CACHE INTERNAL "")

function(quelvar_target_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "quelvar_${name}" PARENT_SCOPE)
endfunction()

# Adds the library for src/<folder> when the folder holds any source.
function(quelvar_add_subsystem folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  quelvar_target_name("${folder}" target)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC quelvar_platform)
  set(QUELVAR_GAME_LIBRARIES ${QUELVAR_GAME_LIBRARIES} ${target} CACHE INTERNAL "")
endfunction()

# Links every game library; subsystems call each other both ways, so the
# archives are rescanned as one group.
function(quelvar_link_game target)
  if(QUELVAR_GAME_LIBRARIES)
    list(JOIN QUELVAR_GAME_LIBRARIES "," group)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>")
  endif()
  target_link_libraries(${target} PRIVATE quelvar_platform)
endfunction()
