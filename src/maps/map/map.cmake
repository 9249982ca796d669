# The map itself: projection, polyline decoding, the tile cache and the tile map item.
target_sources(maps PRIVATE
    map/geo_point.h map/geo_point.cpp
    map/polyline_decoder.h map/polyline_decoder.cpp
    map/tile_cache.h map/tile_cache.cpp
    map/tile_map_item.h map/tile_map_item.cpp
)
target_include_directories(maps PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(maps
    QML_FILES
        map/qml/MapView.qml
)
# Tiles are decoded on worker threads.
target_link_libraries(maps PRIVATE Qt6::Concurrent)
