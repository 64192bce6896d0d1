# Dialogs sized by their own code but not by the user.
vl_add_gtest(ui_dialog_size_tests LABEL gui
    SOURCES DialogSizeTest.cpp TestTemplates.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
