# The file page: a stored file shown from memory (PDF pages, an image with pan and zoom)
# and saved through the file dialogs.
target_sources(kit PRIVATE
    files/file_dialogs.h files/file_dialogs.cpp
    files/quick_file_dialog.h files/quick_file_dialog.cpp
    files/file_viewer_controller.h files/file_viewer_controller.cpp
    files/memory_image_item.h files/memory_image_item.cpp
    files/pdf_page_item.h files/pdf_page_item.cpp
)
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kit PUBLIC Qt6::Pdf)
velto_qml_files(kit
    QML_FILES
        files/qml/FileContentView.qml
        files/qml/FileViewer.qml
        files/qml/FileViewerSnack.qml
)
