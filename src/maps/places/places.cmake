# The plain client of the maps platform's web services and the IP location service.
target_sources(maps PRIVATE
    places/maps_web_client.h places/maps_web_client.cpp
)
target_include_directories(maps PUBLIC ${CMAKE_CURRENT_LIST_DIR})
