# The Details page of send and receive maps in the program on the embedded default: mappings deleted,
# dragged and qualified, their element dialogs driven with the mouse and keys, saved, reopened.
if(TARGET vlschema_lib)
    vl_add_gtest(sr_details_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDetailsAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MapQualificationAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MapElementDialogsAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
