# The command highlighted in an open menu and F1 pressed there, in a small MDI application.
vl_add_gtest(ui_menutracking_tests LABEL gui
    SOURCES MenuTrackingTest.cpp MdiTestResources.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
