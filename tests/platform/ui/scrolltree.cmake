# A plain window's scroll bars, and where a tree view's items are, on the offscreen platform.
vl_add_gtest(scroll_tree_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowScrollBarsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeGeometryTest.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
