# The static splitter window of the layer (offscreen).
vl_add_gtest(ui_splitter_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SplitterWndTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(ui_splitter_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
