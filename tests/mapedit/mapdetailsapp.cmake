# The Details page of data transformation maps in the running program, on the embedded default (offscreen).
if(TARGET vlschema_lib)
    vl_add_gtest(map_details_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDetailsAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
