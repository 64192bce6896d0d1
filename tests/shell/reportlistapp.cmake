# Stored reports run, asked for and made through the Report List Window in the program on the embedded
# default (previews read back with pdftotext).
if(TARGET vlschema_lib)
    vl_add_gtest(report_list_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportListAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vlgrid
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(report_list_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
