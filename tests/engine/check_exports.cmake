# Fails unless the engine library defines exactly one dynamic symbol, SkinH_AttachRes.
# Usage: cmake -DNM=nm -DLIBRARY=liblx_skin_engine.so -P check_exports.cmake
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(names "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " .*" "" name "${line}")
  list(APPEND names "${name}")
endforeach()
if(NOT names STREQUAL "SkinH_AttachRes")
  message(FATAL_ERROR "exported: ${names}; expected SkinH_AttachRes only")
endif()
message(STATUS "exported: ${names}")
