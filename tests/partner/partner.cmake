# Trading partners and usages: their registry rows, the control-number masks, the routing key, the validation
# byte and the names of the partner's separators (unit), the objects' checks, switches and cascades on SQLite
# (db) and on the PostgreSQL test server (pg).
vl_add_gtest(partner_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/UsagePackingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UsagePageRulesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlNumberReceiverTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PartnerRegistryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PartnerSeparatorNamesTest.cpp)

if(TARGET vlschema_lib)
    set(VL_PARTNER_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/PartnerDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UsageObjectsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RuleUsageObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ProfTPObjectTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EnvelopeObjectsTest.cpp)
    vl_add_gtest(partner_db_tests LABEL db CLIENT SOURCES ${VL_PARTNER_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()

if(TARGET vlschema_lib)
    vl_add_gtest(partner_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/PartnerPagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/RuleUsagesAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/UsagePagesAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_partner vltest_map
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# The page of a control-numbers record in its editor on a stored system (SQLite), offscreen.
if(TARGET vlschema_lib)
    vl_add_gtest(control_numbers_page_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ControlNumbersPageTest.cpp
        LIBS vltest_gui vlschema_lib vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

# The partner's option pages and dialogs in its editor, and the copy dialogs of partners, usages and map rules,
# on SQLite (db) and the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_PARTNER_OPTION_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/PartnerOptionPagesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CopyDialogsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RuleUsagePagesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UsagePagesTest.cpp)
    vl_add_gtest(partner_option_pages_db_tests LABEL db CLIENT SOURCES ${VL_PARTNER_OPTION_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_partner vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
