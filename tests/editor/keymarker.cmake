# The key-field marker of the editor pages, run on the offscreen platform.
vl_add_gtest(editor_key_marker_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CtlKeyMarkerTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
