# Dragging on the Details tab in the running program on the embedded default (offscreen): commands moved and
# copied in the command tree, a global variable dropped into an open command editor; saved and opened again.
if(TARGET vlschema_lib)
    vl_add_gtest(map_drag_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDragAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
