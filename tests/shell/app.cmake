# The application object, its main frame and the editor frames, run on the offscreen platform against the
# embedded default that the schema tool makes.
if(TARGET vlschema_lib)
    vl_add_gtest(app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

vl_add_gtest(editframe_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditFrameTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

vl_add_gtest(helplinks_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelpLinksTest.cpp)
