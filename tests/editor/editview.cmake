# The editor framework: the program's controls, the tab control and the editor view on the offscreen
# platform.
vl_add_gtest(editor_view_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/BoundEditTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CtlTabCtrlTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/EDIEditTabViewTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EventLogPageTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
