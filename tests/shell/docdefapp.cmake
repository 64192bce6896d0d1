# Document-definition panes of a map editor in the running program on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(docdef_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocDefPaneAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/editor/DocDefTestSupport.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
