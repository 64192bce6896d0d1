# The multi-column list, the tree control, the drag relay and the list mover: the title-tip placement and
# the drop target's relay as tables (unit), and on the offscreen platform the controls as the user works
# them.
vl_add_gtest(listcontrols_unit_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TitleTipPlacementTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DocDefDropTargetTest.cpp)

vl_add_gtest(listcontrols_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListMoverTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/CtlMultiColListTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/CtlTreeTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DragRelayTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
