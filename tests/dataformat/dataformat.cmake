# The data-format kinds: their registry rows against the tables they are built from (unit), and their
# objects' checks, cascades and overview rows on SQLite (db) and on the PostgreSQL test server (pg).
vl_add_gtest(dataformat_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataFormatRegistryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OldADFTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ADFElementsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ADFCopybookImportTest.cpp)

if(TARGET vlschema_lib)
    set(VL_DATAFORMAT_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ADFNameCheckTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFRawDataCheckTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFOverviewRowsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFRowChecksTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFCascadeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DataFormatViewsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFNodeTreeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFLoaderTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HostRecordPrint.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFTreeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFCreateStandardTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFHeaderDetailsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFMemberDetTablesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFCopybookObjectsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFPrintReportTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFPrintDetailTest.cpp)
    vl_add_gtest(dataformat_db_tests LABEL db CLIENT SOURCES ${VL_DATAFORMAT_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat
        ALSO_PG)
endif()

# The data formats in the running program and their export questions (gui).
if(TARGET vlschema_lib)
    vl_add_gtest(dataformat_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataFormatListAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/CreateStandardAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFOverviewPageAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFDetailsPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFDictionaryPageAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFPrintPreviewAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFGeneralPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFNewFormatAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFRawDataPageAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFLoaderAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_dataformat
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# A format's document definition in its tree control (gui, on SQLite), and the tree in a program that
# lacks one of its pictures (gui, without the client's resources).
if(TARGET vlschema_lib)
    vl_add_gtest(dataformat_tree_gui_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ADFHdrDocDetCtlTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFTreeWindowTest.cpp
        LIBS vltest_gui vlschema_lib vltest_dataformat vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
vl_add_gtest(dataformat_icons_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ADFHdrDocDetIconsTest.cpp
    LIBS vltest_gui vldataformat vlresources
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
