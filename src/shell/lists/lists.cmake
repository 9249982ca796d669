# The paged-list model that every paged list screen builds on.
target_sources(shell PRIVATE
    lists/paged_list_model.h lists/paged_list_model.cpp
)
target_include_directories(shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
