# Stored reports run, asked for and made through the Report List Window in the program on the embedded
# default (previews read back with pdftotext).
if(TARGET vlschema_lib)
    vl_add_gtest(report_list_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportListAppTest.cpp
        LIBS vltest_gui vlschema_lib vlgrid vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
