// ReportLayout: a report layout of our own format, as a layout file ("*.RPT") holds it: the title, the
// page header and footer lines, the tables by location with the one statement that reads them, the detail
// as columns or as labelled fields, a group column, and subreports with tables, statement and the columns
// that link them to the report's rows. A layout may instead read a prepared comma-separated data file.
//
// The file is line-based: a keyword and its arguments, each argument one word or a text in double quotes
// ("" for a quote inside); blank lines and lines starting with '#' are skipped. The statement is written
// on the lines between STATEMENT and END, which it keeps as separate lines (joined by CR LF), so that its
// "WHERE" and "ORDER BY" stand on lines of their own; "@alias" in it names a table and becomes the
// table's location followed by the alias, or the location alone when the alias is the table's own name
// (the statement then names its columns TABLE.COLUMN, as the selections the program adds do).
//
//   VLREPORT 1
//   TITLE "Maps"
//   PAGEHEADER "{title}"                  ({title}, {page} and {pages} are filled in)
//   PAGEFOOTER "Page {page} of {pages}"
//   TABLE MAP EDIMAPHEAD                  (alias, location QUALIFIER.TABLE or TABLE)
//   STATEMENT
//   SELECT MAP.MAPID, MAP.DESCRIPT
//   FROM @MAP
//   ORDER BY
//   MAP.MAPID
//   END
//   GROUP MAPTYPE "Map Type"              (a heading line whenever the column's value changes)
//   COLUMN MAPID "Map Name" 16 [format]   (a column of the detail table, width in characters)
//   FIELD DESCRIPT "Description" [format] (a labelled line of the detail; a part uses columns or fields)
//   DATAFILE ADFTEMP.TXT                  (instead of tables: the comma-separated file beside the layout;
//                                          its columns are named 1, 2, ...)
//   OUTLINE 11 "0" "1" 3 4                (the rows as an outline: column 11 holds "0" on a row that opens
//                                          the members of the row it names, "1" on one that returns to
//                                          them; columns 3 and 4 name a row; the first COLUMN is indented)
//   SUBREPORT "Segments"
//   TABLE SEG EDIMAPSEG
//   STATEMENT ... END
//   LINK MAPID SEG.MAPID                  (the report's column, and the subreport's column equal to it)
//   COLUMN ...
//   ENDSUBREPORT
//
// A column's format names the value formatter's conversion of its stored value into the text shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ReportTable {
    std::string alias;
    std::string location;
};

struct ReportLink {
    std::string parentColumn;
    std::string childColumn;
};

struct ReportField {
    std::string column;
    std::string label;
    int width = 0; // characters; columns only
    std::string format;
};

// The report itself, or one of its subreports.
struct ReportPart {
    std::string name;
    std::vector<ReportTable> tables;
    std::string statement;
    std::string dataFile;
    std::vector<ReportLink> links;
    std::string groupColumn;
    std::string groupLabel;
    std::vector<ReportField> columns;
    std::vector<ReportField> fields;
};

// Rows of a hierarchy told by marker rows among them (ReportOutline.h): the marker column and its opening
// and returning values, and the columns that name a row.
struct ReportOutline {
    std::string markColumn;
    std::string openValue;
    std::string returnValue;
    std::vector<std::string> keyColumns;
};

struct ReportLayout {
    std::string title;
    std::vector<std::string> pageHeader;
    std::vector<std::string> pageFooter;
    ReportPart report;
    std::vector<ReportPart> subreports;
    std::optional<ReportOutline> outline; // of the report's rows
};

// Reads a layout; false with the reason (and its line) in error when the text is not a layout.
bool ParseReportLayout(const std::string& text, ReportLayout& layout, std::string& error);

// TABLE or QUALIFIER.TABLE, each an identifier.
bool IsTableLocation(const std::string& text);

// The statement with every "@alias" of the part's tables replaced by "location alias" (or "location" when
// the alias is the table's name).
std::string ExpandTableMarkers(const ReportPart& part);
