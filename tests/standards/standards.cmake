# Standard dictionaries, code lists and translation tables: the length rules (unit), the objects' checks,
# computed fields and cascades on SQLite (db) and on the PostgreSQL test server (pg), and their pages in
# the running program (gui).
vl_add_gtest(standards_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/XLationLengthsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DtdTextRowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImportXMLDTDDlgTest.cpp)
vl_add_gtest(standards_envelope_tests LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EnvelopeDelimiterCodeTest.cpp)

if(TARGET vlschema_lib)
    set(VL_STANDARDS_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StandardsDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdDictObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/XLationTableObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardsCascadeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/XmlDtdObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdEnvelopeObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DTDElementDetailTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdPartObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdSegmentDetailsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdNoteObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdTrxDetailsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdTreeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdTXDetailTableTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StdPrintDetailTest.cpp)
    vl_add_gtest(standards_db_tests LABEL db CLIENT SOURCES ${VL_STANDARDS_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_standards PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/StandardsPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/DefinitionPaneWindow.cpp
        LIBS vltest_gui vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_part_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/StdPartPagesAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_transaction_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/StdTranPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/DefinitionPaneWindow.cpp
        LIBS vltest_gui vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_envelope_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnvelopePageAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# A page's field exchange with its row: what the row does not take is reported, not dropped (offscreen).
vl_add_gtest(standards_exchange_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldExchangeTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
