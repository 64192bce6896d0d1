# The static splitter window of the layer (offscreen).
vl_add_gtest(ui_splitter_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SplitterWndTest.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
