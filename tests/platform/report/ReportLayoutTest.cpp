// Layout files: a site may put its own in the layout folder, so a file that is not a sound layout is
// refused with the line at fault, never half read; a sound one gives its parts, and its statement names
// each table by its location.
#include "platform/report/ReportLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kHead = "VLREPORT 1\nTITLE \"Maps\"\n";
const std::string kTable =
    "TABLE EDIMAPHEAD OLDQUAL.EDIMAPHEAD\nSTATEMENT\nSELECT EDIMAPHEAD.MAPID\nFROM @EDIMAPHEAD\n"
    "ORDER BY\nEDIMAPHEAD.MAPID\nEND\n";

TEST(ReportLayout, ASoundLayoutGivesItsPartsAndItsStatementOnLinesOfTheirOwn) {
    const std::string text =
        kHead + "PAGEFOOTER \"Page {page} of {pages}\"\n" + kTable +
        "COLUMN MAPID \"Map \"\"Name\"\"\" 16\n"
        "SUBREPORT \"Segments\"\nTABLE S EDIMAPSEG\nSTATEMENT\nSELECT S.SEGID FROM @S\nEND\n"
        "LINK MAPID S.MAPID\nCOLUMN SEGID \"Segment\" 8\nENDSUBREPORT\n";
    ReportLayout layout;
    std::string error;
    ASSERT_TRUE(ParseReportLayout(text, layout, error)) << error;
    EXPECT_EQ(layout.title, "Maps");
    ASSERT_EQ(layout.report.columns.size(), 1u);
    // Inside a quoted text a doubled quote stands for one quote character, so the label comes back
    // with a single pair around Name.
    EXPECT_EQ(layout.report.columns[0].label, "Map \"Name\"");
    EXPECT_EQ(layout.report.columns[0].width, 16);
    // The statement's own lines come back joined by CR LF, with none after the last. The marker
    // @EDIMAPHEAD becomes the table's location, with no alias behind it because the location
    // already ends in that name.
    EXPECT_EQ(ExpandTableMarkers(layout.report),
              "SELECT EDIMAPHEAD.MAPID\r\nFROM OLDQUAL.EDIMAPHEAD\r\nORDER BY\r\nEDIMAPHEAD.MAPID");
    ASSERT_EQ(layout.subreports.size(), 1u);
    // Here the name S differs from the table EDIMAPSEG, so it follows the location as an alias and
    // S.SEGID still resolves.
    EXPECT_EQ(ExpandTableMarkers(layout.subreports[0]), "SELECT S.SEGID FROM EDIMAPSEG S");
    EXPECT_EQ(layout.subreports[0].links.size(), 1u);
}

TEST(ReportLayout, AFileThatIsNoSoundLayoutIsRefusedWithTheLineAtFault) {
    const struct {
        const char* what;
        std::string text;
        const char* line; // the start of the reason
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"another format", "VLREPORT 2\n", "line 1:"},
        {"quote not closed", kHead + "PAGEHEADER \"open\n", "line 3:"},
        {"unknown keyword", kHead + "DELETE EDIMAPHEAD\n", "line 3:"},
        {"location with two dots", kHead + "TABLE M A.B.C\n", "line 3:"},
        {"location with a blank", kHead + "TABLE M \"A B\"\n", "line 3:"},
        {"data file in another folder", kHead + "DATAFILE ../secret.txt\n", "line 3:"},
        {"width not a number", kHead + kTable + "COLUMN MAPID \"Map\" 1x\n", "line 10:"},
        {"width too large", kHead + kTable + "COLUMN MAPID \"Map\" 251\n", "line 10:"},
        {"statement without end", kHead + "TABLE M EDIMAPHEAD\nSTATEMENT\nSELECT 1\n", "line 4:"},
        {"subreport without end", kHead + "SUBREPORT \"S\"\n", "line 4:"},
        {"subreport in a subreport", kHead + "SUBREPORT \"S\"\nSUBREPORT \"T\"\n", "line 4:"},
        {"link outside a subreport", kHead + "LINK A B.C\n", "line 3:"},
        {"tables without a statement", kHead + "TABLE M EDIMAPHEAD\n", "The report has tables"},
        {"columns and fields", kHead + kTable + "COLUMN MAPID \"Map\" 8\nFIELD MAPID \"Map\"\n",
         "The report has both"},
        {"outline without key columns", kHead + "OUTLINE 11 \"0\" \"1\"\n", "line 3:"},
        {"outline with one value for both", kHead + "OUTLINE 11 \"0\" \"0\" 3\n", "line 3:"},
        {"outline in a subreport", kHead + "SUBREPORT \"S\"\nOUTLINE 11 \"0\" \"1\" 3\n", "line 4:"},
        {"outline twice", kHead + "OUTLINE 11 \"0\" \"1\" 3\nOUTLINE 11 \"0\" \"1\" 3\n", "line 4:"},
        {"outline without a column to indent", kHead + "DATAFILE A.TXT\nOUTLINE 11 \"0\" \"1\" 3\n",
         "The report's OUTLINE"},
    };
    for (const auto& c : cases) {
        ReportLayout layout;
        // A title set beforehand shows that a refused text leaves the caller's layout as it was,
        // even when valid lines came before the fault.
        layout.title = "untouched";
        std::string error;
        EXPECT_FALSE(ParseReportLayout(c.text, layout, error)) << c.what;
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.what << ": " << error;
        EXPECT_EQ(layout.title, "untouched") << c.what;
    }
}
} // namespace
