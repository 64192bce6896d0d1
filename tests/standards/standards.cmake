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
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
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
        ${CMAKE_CURRENT_LIST_DIR}/StdPrintDetailTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/QueryDbFixture.cpp)
    vl_add_gtest(standards_db_tests LABEL db CLIENT SOURCES ${VL_STANDARDS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(standards_pg_tests LABEL pg CLIENT SOURCES ${VL_STANDARDS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(standards_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
    foreach(target standards_db_tests standards_pg_tests)
        target_compile_definitions(${target} PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    endforeach()
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/StandardsPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/DefinitionPaneWindow.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(standards_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_part_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/StdPartPagesAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(standards_part_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_transaction_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/StdTranPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/DefinitionPaneWindow.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(standards_transaction_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(standards_envelope_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnvelopePageAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(standards_envelope_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

# A page's field exchange with its row: what the row does not take is reported, not dropped (offscreen).
vl_add_gtest(standards_exchange_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldExchangeTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(standards_exchange_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
