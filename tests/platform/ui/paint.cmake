# Drawing on windows and pictures: device contexts, paint cycles, bitmap and icon resources.
vl_add_gtest(paint_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaintTest.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
