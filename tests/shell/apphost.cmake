# The application object's host of the object manager: editors opened through the manager inside the main
# frame, on the embedded default that the schema tool makes.
if(TARGET vlschema_lib)
    vl_add_gtest(apphost_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppObManagerHostTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
