# The editor framework: the program's controls, the tab control and the editor view on the offscreen
# platform.
vl_add_gtest(editor_view_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/BoundEditTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CtlTabCtrlTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/EDIEditTabViewTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EventLogPageTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(editor_view_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
