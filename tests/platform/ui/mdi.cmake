# The application, document/view and MDI frame classes, as a small MDI application.
vl_add_gtest(ui_mdi_tests LABEL gui
    SOURCES MdiTest.cpp MdiTestResources.cpp GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(ui_mdi_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
