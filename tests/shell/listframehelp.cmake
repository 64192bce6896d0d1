# F1 in a list window's frame, offscreen.
vl_add_gtest(listframehelp_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListFrameHelpTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(listframehelp_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
