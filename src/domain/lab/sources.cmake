# Labs: the lab record, operational status, payout account and panel doctors.
target_sources(domain PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/lab.h ${CMAKE_CURRENT_LIST_DIR}/lab.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lab_availability.h ${CMAKE_CURRENT_LIST_DIR}/lab_availability.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lab_payout_config.h ${CMAKE_CURRENT_LIST_DIR}/lab_payout_config.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lab_panel_doctor.h ${CMAKE_CURRENT_LIST_DIR}/lab_panel_doctor.cpp
)
target_include_directories(domain PUBLIC ${CMAKE_CURRENT_LIST_DIR})
