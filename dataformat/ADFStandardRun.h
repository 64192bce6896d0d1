// The working state of one Create Standard from Data Format run: the objects that receive the new rows,
// the format's values they repeat, the counters and the loop state carried from node to node.
#pragma once

#include "dataformat/ADFOverviewRows.h"
#include "dataformat/OldADF.h"

#include <memory>
#include <string>

class CEDIObject;

struct ADFStandardRun {
    // The objects of relations 12 to 16, opened on the format's row; `had` is what each found when opened:
    // a table that already held rows of the standard receives none.
    struct Target {
        CEDIObject* object = nullptr;
        bool had = false;
    };
    Target transaction;
    Target segments;
    Target details;
    Target elements;
    Target segmentDetails;

    std::string standardId; // the format's application file name
    std::string purpose;    // the format's dictionary

    long position = 10;
    long loopCounter = 0;
    long segmentCounter = 0;
    std::string segmentId = "SEG1";
    long elementCounter = 0;
    long elementPosition = 0;
    long loopLevel = 0;
    // The Max Use of the last loop entered, for the next detail row.
    std::string pendingLoopRepeat = "0";
    COldADF shortener;

    // A walk with the counters alone, before anything is written: the first segment past the tables' ranges.
    bool measuring = false;
    std::string tooFarName;
    long tooFarPosition = 0;
    long tooFarLevel = 0;

    // The format's overview the standard was made from, kept for the save's raw-data check when the save
    // writes nothing of the format itself: a second read would find the very same members.
    std::unique_ptr<CADFHeaderOvrRow> formatOverview;
};
