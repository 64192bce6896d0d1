# Which window is active and in front once the user opens one, and the list windows the next start opens.
if(TARGET vlschema_lib AND TARGET vltest_map)
    vl_add_gtest(window_activation_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowActivationAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
