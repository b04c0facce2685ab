# Passes only when the layering check refuses TREE and says each of EXPECT ("|" between them).
# Run as: cmake -DCHECK=<check_layers.cmake> -DTREE=<tree> -DEXPECT=<a|b> -P expect_refusal.cmake

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${TREE} -P "${CHECK}" RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
# CMake wraps long messages; compare with the whitespace folded.
string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the layering check accepted ${TREE}:\n${said}")
endif()
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(line IN LISTS expected)
  string(FIND "${said}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the layering check did not say \"${line}\":\n${said}")
  endif()
endforeach()
message(STATUS "the layering check refused ${TREE} as expected")
