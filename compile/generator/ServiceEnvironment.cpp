/*
 * Prepares the blocks a request needs before it can reach fxxzc. InitCbs must run first; it stores
 * only the address of the caller's table, so the table has to outlive the environment's use. Table
 * entries and separately made entries share one helper for the name field.
 */
#include "compile/generator/ServiceEnvironment.h"

#include "compile/generator/ServiceDispatcher.h"
#include "compile/generator/ServiceNameTable.h"

#include <algorithm>
#include <cstring>

namespace csgen {

namespace {

ServiceEntry NamedEntry(std::string_view name, std::int16_t argumentCount) {
    ServiceEntry entry{};
    std::memset(entry.name, ' ', sizeof entry.name);
    // A longer name is cut at eight characters; a shorter one keeps the blanks set above, which
    // the dispatcher's comparison needs.
    std::memcpy(entry.name, name.data(), std::min(name.size(), sizeof entry.name));
    entry.argumentCount = argumentCount;
    return entry;
}

} // namespace

int InitCbs(ServiceEnvironment& environment, ServiceTable& table, CDataFormatRecordHandler* dataFormatLoader,
            CMapRecordHandler* mapLoader, CStandardRecordHandler* standardLoader,
            CCtrlString* controlStringWriter, CHostMsgLog* hostMessageLog) {
    // Assigning whole blocks also drops the codes and handlers of an earlier setup.
    environment = ServiceEnvironment{};
    table = ServiceTable{};
    environment.table = &table;
    environment.dataFormatLoader = dataFormatLoader;
    environment.mapLoader = mapLoader;
    environment.standardLoader = standardLoader;
    environment.controlStringWriter = controlStringWriter;
    environment.hostMessageLog = hostMessageLog;
    for (int i = 0; i < kServiceEntryCount; ++i) {
        table.entries[i] = NamedEntry(kServiceNameTable[i].name, kServiceNameTable[i].defaultArgumentCount);
    }
    table.dispatcher = &fxxzc;
    return 1;
}

ServiceEntry MakeServiceEntry(std::string_view name, std::int16_t argumentCount) {
    ServiceEntry entry = NamedEntry(name, argumentCount);
    entry.length = sizeof(ServiceEntry);
    return entry;
}

} // namespace csgen
