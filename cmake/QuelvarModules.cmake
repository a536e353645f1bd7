# Every layer of src/ is one static library whose sources are found by glob,
# so adding a file never means editing a build script. The nodes/ folders make
# one library: within a layer anything goes.
#
# The layers, bottom to top, as scripts/check_layers.sh holds them. Each
# library links PUBLIC the libraries below it that it uses, so the linker
# takes them in this order and a call upward fails to link (unless an object
# above already brought in what it calls; the layer script sees every include).
set(QUELVAR_LAYERS core graph survival outcomes sharing station scavenge frontend nodes scenes)
set(QUELVAR_USES_core)
set(QUELVAR_USES_graph core)
set(QUELVAR_USES_survival core graph)
set(QUELVAR_USES_outcomes core graph survival)
set(QUELVAR_USES_sharing core survival)
set(QUELVAR_USES_station core graph outcomes survival)
set(QUELVAR_USES_scavenge core graph outcomes station survival)
set(QUELVAR_USES_frontend core graph outcomes scavenge sharing station survival)
set(QUELVAR_USES_nodes core frontend graph outcomes station survival)
set(QUELVAR_USES_scenes core frontend graph outcomes scavenge sharing station survival)
# What the executables and test programs link: the layers no other layer uses.
set(QUELVAR_TOP_LAYERS nodes scenes)
set(QUELVAR_GAME_LIBRARIES "" CACHE INTERNAL "")

# Adds the library for src/<layer> when the folder holds any source.
function(quelvar_add_layer layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target quelvar_${layer})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  list(TRANSFORM QUELVAR_USES_${layer} PREPEND quelvar_ OUTPUT_VARIABLE uses)
  target_link_libraries(${target} PUBLIC ${uses} quelvar_platform)
  set(QUELVAR_GAME_LIBRARIES ${QUELVAR_GAME_LIBRARIES} ${target} CACHE INTERNAL "")
  if(layer STREQUAL "sharing")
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

# Links the top layers, which bring every library below them in order.
function(quelvar_link_game target)
  list(TRANSFORM QUELVAR_TOP_LAYERS PREPEND quelvar_ OUTPUT_VARIABLE tops)
  target_link_libraries(${target} PRIVATE ${tops} quelvar_platform)
endfunction()
