# Dialogs sized by their own code but not by the user.
vl_add_gtest(ui_dialog_size_tests LABEL gui
    SOURCES DialogSizeTest.cpp TestTemplates.cpp GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(ui_dialog_size_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
