# The background position reporter: a task on a thread of its own that reports the
# device's position while a field agent is signed in.
target_sources(maps PRIVATE
    reporter/app_thread_call.h reporter/app_thread_call.cpp
    reporter/background_task_handler.h reporter/background_task_handler.cpp
    reporter/background_task_service.h reporter/background_task_service.cpp
    reporter/position_reporter_agent.h reporter/position_reporter_agent.cpp
)
target_include_directories(maps PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(maps PRIVATE Qt6::Concurrent)
