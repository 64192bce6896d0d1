# System profiles: their registry rows against their tables (unit).
vl_add_gtest(profile_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfileRegistryTest.cpp)

# Their export choices, answered through the dialog seam (offscreen).
vl_add_gtest(profile_export_tests LABEL gui CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfileExportTest.cpp
        LIBS vltest_gui)

# Their objects on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_PROFILE_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/PartnerDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SystemProfileObjectsTest.cpp)
    vl_add_gtest(profile_db_tests LABEL db CLIENT SOURCES ${VL_PROFILE_DB_SOURCES}
        LIBS vlschema_lib vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()

# Their General pages in editors on a stored system (SQLite), shown on the offscreen platform.
if(TARGET vlschema_lib)
    vl_add_gtest(profile_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfilePagesTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

# The pages in the running program, as build/vlclient runs them.
if(TARGET vlschema_lib)
    vl_add_gtest(profile_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfilesAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# The envelope profiles' General and segment pages in editors on a stored system (SQLite), offscreen.
if(TARGET vlschema_lib)
    vl_add_gtest(envelope_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnvelopePagesTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
