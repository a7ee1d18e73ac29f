# Mono interoperability of the save codec (BinaryFormatter reads our saves, we read its).
set(QM_INTEROP_DIR ${CMAKE_CURRENT_LIST_DIR})
add_executable(qm_interop_tool ${QM_INTEROP_DIR}/InteropTool.cpp ${QM_INTEROP_DIR}/InteropText.cpp)
target_include_directories(qm_interop_tool PRIVATE ${QM_INTEROP_DIR})
target_link_libraries(qm_interop_tool PRIVATE quillmont_core)

set(QM_INTEROP_WORK ${CMAKE_CURRENT_BINARY_DIR}/interop)
foreach(mode setup mono-reads-ours ours-read-mono)
  add_test(NAME interop.${mode}
           COMMAND bash ${QM_INTEROP_DIR}/run.sh ${mode} $<TARGET_FILE:qm_interop_tool> ${QM_INTEROP_WORK})
  set_tests_properties(interop.${mode} PROPERTIES LABELS nosan)
endforeach()
set_tests_properties(interop.setup PROPERTIES FIXTURES_SETUP qm_interop)
set_tests_properties(interop.mono-reads-ours interop.ours-read-mono PROPERTIES FIXTURES_REQUIRED qm_interop)
