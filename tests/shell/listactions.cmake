# Object actions run from list windows in the program on the embedded default (usages, delete).
if(TARGET vlschema_lib)
    vl_add_gtest(listactions_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowActionsAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# Trading partners exported from a list window of the program to a file and to another system.
if(TARGET vlschema_lib)
    vl_add_gtest(export_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExportAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
