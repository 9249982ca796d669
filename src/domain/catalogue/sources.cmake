# The test catalogue: list row, mapping, full test record and import result.
target_sources(domain PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/lab_test_map.h ${CMAKE_CURRENT_LIST_DIR}/lab_test_map.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lab_test_list.h ${CMAKE_CURRENT_LIST_DIR}/lab_test_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lab_test.h ${CMAKE_CURRENT_LIST_DIR}/lab_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/import_result.h ${CMAKE_CURRENT_LIST_DIR}/import_result.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
