# The labs' client.
target_sources(api PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/lab_api.h ${CMAKE_CURRENT_LIST_DIR}/lab_api.cpp
)
target_include_directories(api PUBLIC ${CMAKE_CURRENT_LIST_DIR})
