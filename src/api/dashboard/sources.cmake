# The dashboards' client.
target_sources(api PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dashboard_api.h ${CMAKE_CURRENT_LIST_DIR}/dashboard_api.cpp
)
target_include_directories(api PUBLIC ${CMAKE_CURRENT_LIST_DIR})
