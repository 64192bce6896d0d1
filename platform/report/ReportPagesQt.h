// The pages of a report document on a paint device: the document's lines (group headings, detail rows or
// labelled fields, subreport blocks) measured in the device's units and broken into pages under the page
// header and above the page footer. A table that continues on a new page repeats its heading; one wider
// than the page goes on in bands below it, each with its headings.
#pragma once

#include "platform/report/ReportDocument.h"

#include <QFont>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

class ReportPages {
public:
    ReportPages(const ReportDocument& document, QPaintDevice& device);

    int PageCount() const { return int(m_pages.size()); }
    // Draws page `page` (0-based) with the painter, which paints on a device of the same size.
    void PaintPage(QPainter& painter, int page) const;

    // A cell of a table's heading or of one of its rows as page `page` draws it, in the font it is drawn in.
    struct TableCell {
        QString text;
        double width = 0;
        bool heading = false;
        const QFont* font = nullptr;
    };
    std::vector<TableCell> TableCells(int page) const;
    // A value of a labelled field or of a table row on page `page`, with its field's label or its column's
    // heading.
    struct LabelledValue {
        QString label;
        QString text;
    };
    std::vector<LabelledValue> LabelledValues(int page) const;

private:
    enum class Kind { Row, Heading, Field, Group, Caption, Gap };
    struct Cell {
        QString text;
        double x = 0;
        double width = 0;
    };
    struct Line {
        Kind kind = Kind::Row;
        double height = 0;
        std::vector<Cell> cells;
        int heading = -1; // the heading a page repeats when this line starts it
        bool keepWithNext = false;
    };
    struct Columns {
        std::vector<int> sources;
        std::vector<const ReportField*> fields;
        std::vector<double> xs;
        std::vector<double> widths;
    };

    void Build(const ReportDocument& document);
    void AddPart(const ReportPart& part, const ReportRows& rows, double indent, bool isReport,
                 const ReportDocument& document);
    void AddSubreports(const ReportDocument& document, std::size_t row, double indent);
    std::vector<Columns> LayOutBands(const std::vector<ReportField>& fields, const ReportRows& rows,
                                     double left) const;
    // The rows of a table, band by band, each band under its heading.
    void AddTable(const std::vector<Columns>& bands, const ReportRows& rows,
                  const std::vector<std::size_t>& tableRows, double indent);
    void AddRow(const Columns& columns, const std::vector<std::string>& values, int heading);
    int AddHeading(const Columns& columns);
    void AddText(Kind kind, const QString& text, double left, bool keepWithNext);
    double TextHeight(const QFont& font, const QString& text, double width) const;
    const QFont& FontOf(Kind kind) const;
    void Paginate();
    QString Placeholders(const QString& text, int page) const;

    QPaintDevice& m_device;
    QFont m_body;
    QFont m_bold;
    QFont m_title;
    QFont m_small;
    double m_width = 0;
    double m_height = 0;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    double m_gap = 0;
    QString m_titleText;
    std::vector<QString> m_header;
    std::vector<QString> m_footer;
    std::vector<Line> m_lines;
    std::vector<std::vector<int>> m_pages;
};

// Draws every page of the document on the printer or PDF writer, one after the other; false when the
// device cannot be painted on.
bool PrintReportDocument(const ReportDocument& document, QPagedPaintDevice& device);
// Pages firstPage..lastPage (from 1) only.
bool PrintReportDocument(const ReportDocument& document, QPagedPaintDevice& device, int firstPage,
                         int lastPage);
