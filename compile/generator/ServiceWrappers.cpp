/*
 * Turns local time and memory requests into plain calls on the environment's dispatcher. Both
 * functions reuse the table's ENVSERV entry and set its argument count before dispatching, so
 * InitCbs must have run.
 */
#include "compile/generator/ServiceWrappers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace csgen {

namespace {

void WriteDigits(char* target, std::size_t width, const char* format, int a, int b, int c) {
    char text[40];
    // snprintf adds a terminator that the fixed field has no room for, hence the larger buffer.
    // The format must yield at least `width` characters: 9, 5 and 7 give 090507 for a width of 6.
    std::snprintf(text, sizeof text, format, a, b, c);
    std::memcpy(target, text, width);
}

} // namespace

std::int32_t GetHostDateTime(ServiceEnvironment& environment, char (*date)[8], char (*time)[6]) {
    ServiceEntry& entry = environment.table->entries[kEntryEnvServ];
    entry.argumentCount = 4;
    HostTimeRecord now{};
    environment.table->dispatcher(entry, environment, MakeFunctionBlock(kLocalTime), TimeRequest{&now});
    if (environment.returnCode != kRcOk) {
        return environment.returnCode;
    }
    if (date) {
        WriteDigits(*date, sizeof *date, "%04d%02d%02d", now.yearsSince1900 + 1900, now.monthFromZero + 1,
                    now.dayOfMonth);
    }
    if (time) {
        WriteDigits(*time, sizeof *time, "%02d%02d%02d", now.hours, now.minutes, now.seconds);
    }
    return kRcOk;
}

std::int32_t AllocWorkAreas(ServiceEnvironment& environment, int release, int indirect,
                            std::span<void*> slots, std::span<const std::int32_t> sizes) {
    ServiceEntry& entry = environment.table->entries[kEntryEnvServ];
    const FunctionBlock function = MakeFunctionBlock(release ? kFxxFrem : kFxxGetm);
    // Sizes 100, 200, 0, 50 want two areas; without a 0 the whole list counts.
    const std::size_t wanted = std::find(sizes.begin(), sizes.end(), 0) - sizes.begin();
    const std::size_t count = std::min(slots.size(), wanted);
    std::int32_t firstReturn = kRcOk;
    std::int32_t firstReason = 0;
    for (std::size_t i = 0; i < count; ++i) {
        void** slot = indirect ? static_cast<void**>(slots[i]) : &slots[i];
        if (!slot) {
            continue;
        }
        if (!release && firstReturn != kRcOk) {
            *slot = nullptr;
            continue;
        }
        // Skipping null slots lets a release run over a list whose allocation stopped halfway.
        if (release && !*slot) {
            continue;
        }
        entry.argumentCount = 5;
        environment.table->dispatcher(entry, environment, function, MemoryRequest{slot, &sizes[i]});
        // Each dispatch clears the codes, so a later success would hide an earlier failure. The
        // first one is kept here and written back after the loop.
        if (environment.returnCode != kRcOk && firstReturn == kRcOk) {
            firstReturn = environment.returnCode;
            firstReason = environment.reasonCode;
        }
    }
    if (!release && wanted > count && firstReturn == kRcOk) {
        // A size without a slot to receive its area fails like an area that could not be obtained.
        firstReturn = kRcNoMemory;
        firstReason = 0;
    }
    if (firstReturn != kRcOk) {
        environment.returnCode = firstReturn;
        environment.reasonCode = firstReason;
    }
    return firstReturn;
}

} // namespace csgen
