// One row of a release-migration data set: the object type whose stored objects make up one table file,
// the options its import runs with, whether its file carries the header only, and the lowest host release
// a system must have for the table to take part (empty: every release). The status-line name the
// import shows is the display name of the object type.
#pragma once

struct MigrationDataSet {
    int objectType;
    bool checkExisting;
    bool replaceExisting;
    bool updateInPlace;
    bool commitEachRecord;
    bool noRecords;
    const char* minimumRelease; // six digits, or "" for every release
};
