# Printing in the program on the embedded default: detail prints to PDF files, the print preview and the
# print of a list's selected rows (pdftotext and pdftoppm read the files).
if(TARGET vlschema_lib)
    vl_add_gtest(reports_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportsAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
