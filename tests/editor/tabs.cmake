# The tab view's pages on the offscreen platform.
vl_add_gtest(tab_view_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TabViewTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
