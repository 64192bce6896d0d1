# The application's look at input, controls made outside dialogs, private clipboard formats and web
# addresses opened on the desktop.
vl_add_gtest(ui_frames_tests LABEL gui
    SOURCES AppMessageFilterTest.cpp ChildControlTest.cpp ClipboardFormatTest.cpp DesktopUrlTest.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
