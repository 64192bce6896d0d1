# The key-field marker of the editor pages, run on the offscreen platform.
vl_add_gtest(editor_key_marker_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CtlKeyMarkerTest.cpp ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(editor_key_marker_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
