# The column chooser and the drag relay in the program on the embedded default that the schema tool makes.
if(TARGET vlschema_lib)
    vl_add_gtest(listcontrols_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ColumnChooserAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/DragRelayAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
