# The layer check over a small tree with one upward include: it fails and
# names that include alone.
execute_process(COMMAND bash ${SCRIPT} ${TREE} RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with an upward include:\n${output}")
endif()
set(expected "platform/Timer.h:4: platform includes core/ (layer 0 includes layer 1)\n")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the layer check printed\n${output}\ninstead of\n${expected}")
endif()
