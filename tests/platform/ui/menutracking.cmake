# The command highlighted in an open menu and F1 pressed there, in a small MDI application.
vl_add_gtest(ui_menutracking_tests LABEL gui
    SOURCES MenuTrackingTest.cpp MdiTestResources.cpp GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(ui_menutracking_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
