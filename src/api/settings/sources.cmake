# Lab settings: the order configuration and provider clients.
target_sources(api PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/order_api.h ${CMAKE_CURRENT_LIST_DIR}/order_api.cpp
    ${CMAKE_CURRENT_LIST_DIR}/provider_api.h ${CMAKE_CURRENT_LIST_DIR}/provider_api.cpp
)
target_include_directories(api PUBLIC ${CMAKE_CURRENT_LIST_DIR})
