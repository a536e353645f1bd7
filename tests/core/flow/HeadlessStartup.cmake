# Runs the game headless from launch into the menu against a fresh data folder
# and checks its log. -DQUELVAR=<executable> -DDATA_DIR=<folder>,
# -DDAMAGED_SETTINGS=ON to start with an unreadable "settings" file,
# -DMISSING_CONTENT=ON to start on a content folder that does not exist,
# -DBAD_SCENE_NAME=ON -DCONTENT_DIR=<content> on a copy of the content whose game
# manager names a scene the game lacks, and -DLOCKED=ON with the data folder
# held by another process.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(content_option)

if(LOCKED)
  # flock holds the lock while the second game starts under it.
  execute_process(
    COMMAND flock "${DATA_DIR}/.lock" "${QUELVAR}" --headless --frames 60 --data-dir "${DATA_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "a second game on a locked data folder ended with ${status}:\n${output}")
  endif()
  string(FIND "${output}" "[error] Quelvar! can't start: another game is using the data folder ${DATA_DIR}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the second game did not say why it stopped:\n${output}")
  endif()
  file(GLOB touched "${DATA_DIR}/*")
  if(NOT touched STREQUAL "${DATA_DIR}/.lock" AND touched)
    message(FATAL_ERROR "the second game touched the data folder: ${touched}")
  endif()
  return()
endif()

if(BAD_SCENE_NAME)
  file(COPY "${CONTENT_DIR}/" DESTINATION "${DATA_DIR}/content")
  file(READ "${DATA_DIR}/content/scenes/GameManager.json" settings)
  string(REPLACE "\"_survivalSceneName\": \"Survival\"" "\"_survivalSceneName\": \"NoSuchScene\"" settings "${settings}")
  file(WRITE "${DATA_DIR}/content/scenes/GameManager.json" "${settings}")
  set(content_option --content-dir "${DATA_DIR}/content")
endif()
if(DAMAGED_SETTINGS)
  # The store reads it through the content's "settings" save event, says so,
  # and start-up goes on to the menu.
  file(WRITE "${DATA_DIR}/settings" "{broken")
endif()
if(MISSING_CONTENT)
  set(content_option --content-dir "${DATA_DIR}/no_content")
endif()

execute_process(
  COMMAND "${QUELVAR}" --headless --frames 900 --input "key:Space@420" --data-dir "${DATA_DIR}" ${content_option}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quelvar ended with ${status}:\n${output}")
endif()
foreach(scene Startup Opening Menu)
  string(FIND "${output}" "[info] Scene loaded: ${scene}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the scene ${scene} was never loaded:\n${output}")
  endif()
endforeach()
if(DAMAGED_SETTINGS)
  string(FIND "${output}" "[warning] Decrypt Exception: ${DATA_DIR}//settings:" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the damaged settings file was not read:\n${output}")
  endif()
  # Kept aside byte for byte before anything wrote "settings" anew.
  file(GLOB kept "${DATA_DIR}/settings.unread-*")
  list(LENGTH kept count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "the damaged settings file was not kept aside: ${kept}\n${output}")
  endif()
  file(READ "${kept}" kept_bytes)
  if(NOT kept_bytes STREQUAL "{broken")
    message(FATAL_ERROR "the kept settings file is not the damaged one: ${kept_bytes}")
  endif()
endif()
if(BAD_SCENE_NAME)
  string(FIND "${output}" "[error] ${DATA_DIR}/content/scenes/GameManager.json: GameManager._survivalSceneName: there is no scene 'NoSuchScene'; the game uses 'Survival'" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the bad scene name was not named with its field and file:\n${output}")
  endif()
endif()
if(MISSING_CONTENT)
  foreach(said
      "[warning] The content folder ${DATA_DIR}/no_content/assets is missing (No such file or directory)"
      "[warning] The content folder ${DATA_DIR}/no_content/bundles is missing (No such file or directory)"
      "[info] ${DATA_DIR}/no_content/scenes/Startup.json: can't be read (No such file or directory)")
    string(FIND "${output}" "${said}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the log does not say \"${said}\":\n${output}")
    endif()
  endforeach()
elseif(NOT DAMAGED_SETTINGS AND NOT BAD_SCENE_NAME)
  string(FIND "${output}" "[error]" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "an error was logged:\n${output}")
  endif()
endif()
