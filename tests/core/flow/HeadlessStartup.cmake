# Runs the game headless from launch into the menu against a fresh data folder
# and checks its log. -DQUELVAR=<executable> -DDATA_DIR=<folder>,
# -DDAMAGED_SETTINGS=ON to start with an unreadable "settings" file, and
# -DMISSING_CONTENT=ON to start on a content folder that does not exist.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(content_option)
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
elseif(NOT DAMAGED_SETTINGS)
  string(FIND "${output}" "[error]" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "an error was logged:\n${output}")
  endif()
endif()
