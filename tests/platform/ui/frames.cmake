# The application's look at input, controls made outside dialogs, private clipboard formats and web
# addresses opened on the desktop.
vl_add_gtest(ui_frames_tests LABEL gui
    SOURCES AppMessageFilterTest.cpp ChildControlTest.cpp ClipboardFormatTest.cpp DesktopUrlTest.cpp
            GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(ui_frames_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
