# The program's own controls on the window layer, run on the offscreen platform.
vl_add_gtest(editor_control_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CtlButtonTest.cpp ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(editor_control_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
