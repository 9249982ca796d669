# What the tools of the actions card do, and the order's offers they read.
target_sources(orders PRIVATE
    tools/order_offers.h tools/order_offers.cpp
    tools/order_tools_controller.h tools/order_tools_controller.cpp
)
target_include_directories(orders PUBLIC ${CMAKE_CURRENT_LIST_DIR})
