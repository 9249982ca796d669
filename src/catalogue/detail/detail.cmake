# The page of one catalogue test: its header, tabs and analytics.
target_sources(catalogue PRIVATE
    detail/single_test_screen_controller.h detail/single_test_screen_controller.cpp
    detail/test_analytics.h detail/test_analytics.cpp
    detail/test_detail_titles.h detail/test_detail_titles.cpp
)
target_include_directories(catalogue PUBLIC ${CMAKE_CURRENT_LIST_DIR})
velto_qml_files(catalogue
    QML_FILES
        qml/AnalyticsTabWidget.qml
        qml/FaqTabWidget.qml
        qml/InfoTile.qml
        qml/MappingTabWidget.qml
        qml/OverviewTabWidget.qml
        qml/ParametersTabWidget.qml
        qml/PriceChip.qml
        qml/SectionCard.qml
        qml/SingleTestScreen.qml
        qml/TestHeaderWidget.qml
        qml/TestTextView.qml
)
