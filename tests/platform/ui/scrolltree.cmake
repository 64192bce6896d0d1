# A plain window's scroll bars, and where a tree view's items are, on the offscreen platform.
vl_add_gtest(scroll_tree_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowScrollBarsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeGeometryTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(scroll_tree_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
