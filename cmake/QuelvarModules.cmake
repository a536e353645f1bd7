# Every folder of src/ is one static library whose sources are found by glob,
# so adding a file never means editing a build script.

set(QUELVAR_SUBSYSTEMS core survival graph nodes/crew nodes/world nodes/items nodes/crafting nodes/goals nodes/endgame nodes/visuals station outcomes scavenge frontend sharing scenes)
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
  if(folder STREQUAL "sharing")
    quelvar_add_tsan_copy(${target})
  endif()
endfunction()

# With QUELVAR_TSAN, the libraries whose code runs on worker threads get a
# ThreadSanitizer copy <target>_tsan: an object library, so that its objects
# come before the plain archives and every symbol resolves to them. The rest
# of the game is linked uninstrumented from the ordinary build.
function(quelvar_add_tsan_copy target)
  if(NOT QUELVAR_TSAN)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  add_library(${target}_tsan OBJECT ${sources})
  target_include_directories(${target}_tsan PUBLIC "${PROJECT_SOURCE_DIR}/src")
  if(definitions)
    target_compile_definitions(${target}_tsan PRIVATE ${definitions})
  endif()
  target_link_libraries(${target}_tsan PUBLIC ${libraries})
  target_compile_options(${target}_tsan PRIVATE -fsanitize=thread -fno-omit-frame-pointer -g)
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
