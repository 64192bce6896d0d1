# The tab view's pages on the offscreen platform.
vl_add_gtest(tab_view_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TabViewTest.cpp ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(tab_view_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
