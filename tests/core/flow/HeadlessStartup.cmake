# Runs the game headless from launch into the menu against a fresh data folder
# and checks its log. -DQUELVAR=<executable> -DDATA_DIR=<folder>, and
# -DDAMAGED_SETTINGS=ON to start with an unreadable "settings" file.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(DAMAGED_SETTINGS)
  # Not yet a real check: no content save event has the tag "settings" yet, so
  # the store never reads this file and the run cannot tell it from a fresh one.
  # It becomes real once the settings save event exists in content/.
  file(WRITE "${DATA_DIR}/settings" "{broken")
endif()

execute_process(
  COMMAND "${QUELVAR}" --headless --frames 900 --input "key:Space@420" --data-dir "${DATA_DIR}"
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
if(NOT DAMAGED_SETTINGS)
  string(FIND "${output}" "[error]" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "an error was logged:\n${output}")
  endif()
endif()
