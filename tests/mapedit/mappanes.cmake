# The panes of the Details page of data transformation maps without a map: layouts, keys, first sizes,
# the per-user record and the routing of the page's messages (offscreen windows, no database).
vl_add_gtest(map_pane_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapPaneTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MapPaneVarTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
