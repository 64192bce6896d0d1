# The main window's placement across runs, on the offscreen platform configured with window frames.
if(TARGET vlschema_lib)
    vl_add_gtest(placement_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainFramePlacementTest.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT
            QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/data/offscreen-framed.json)
endif()
