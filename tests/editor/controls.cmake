# The program's own controls on the window layer, run on the offscreen platform.
vl_add_gtest(editor_control_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CtlButtonTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
