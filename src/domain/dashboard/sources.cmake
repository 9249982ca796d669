# Dashboards: the lab home's answer with its five role blocks, and the provider's home.
target_sources(domain PRIVATE
    dashboard/dashboard_lists.h dashboard/dashboard_read.h
    dashboard/lab_dashboard.h dashboard/lab_dashboard.cpp
    dashboard/provider_dashboard.h dashboard/provider_dashboard.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
