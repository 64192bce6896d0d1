/*
 * Lays a report document out as one flat list of lines, divides that list into pages and paints a
 * page on request. The constructor does the layout once: Build measures the header and footer and
 * lets AddPart add the lines, going through AddSubreports for the parts beneath a row, and
 * Paginate then stores line indices for each page. Painting and the two page read-outs only follow
 * those indices. Heights are measured with the same device, fonts and wrapping that the painting
 * uses, so the device must outlive the pages.
 */
#include "platform/report/ReportPagesQt.h"

#include "platform/base/ColumnFit.h"
#include "platform/report/ReportValueFormat.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr int kBodyPoints = 9;
constexpr int kTitlePoints = 12;
constexpr int kSmallPoints = 8;
constexpr const char* kDefaultHeader = "{title}";
constexpr const char* kDefaultFooter = "Page {page} of {pages}";
// Columns are a blank apart; subreports stand four characters in; a label takes at most this share.
constexpr double kColumnGapChars = 1.0;
constexpr double kIndentChars = 4.0;
constexpr double kMaxLabelShare = 0.4;
// A cell's text is broken into lines by WrapAtBlanks and drawn as those lines.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A stored value as a cell shows it: its line ends as line breaks, and the line end that closes a stored
// line (a DTD's text rows keep theirs) not taken for an empty line after it.
QString ValueText(const std::string& format, const std::string& value) {
    QString text = Text(FormatReportValue(format, value));
    // CR LF has to go first: replacing the single CR before it would turn one line end into two
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // All closing breaks are dropped, so "A\r\n\r\n" is shown as "A"; breaks inside the text stay.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// The text broken into lines that fit the width, at blanks only: the rules of line breaking would also
// break after a bar or a hyphen, cutting a word such as a DTD's (BY|SE|ST) that its column holds whole. A
// word wider than the width (a page narrower than a word) goes on over lines of its own, cut where it must.
QString WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    // Ends a line, cutting it into pieces while it is wider than the width. Each piece takes at
    // least one character, so the loop comes to an end even when the width is less than a
    // character.
    const auto finish = [&](QString line) {
        while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
            qsizetype fits = 1;
            while (fits < line.size() && metrics.horizontalAdvance(line.left(fits + 1)) <= width)
                ++fits;
            lines.append(line.left(fits));
            line.remove(0, fits);
        }
        lines.append(line);
    };
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // Empty words are kept, so a run of blanks survives: "A  B" splits into "A", "" and "B"
        // and is joined again with both blanks.
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString line = words.front();
        for (qsizetype w = 1; w < words.size(); ++w) {
            const QString joined = line + QLatin1Char(' ') + words[w];
            if (metrics.horizontalAdvance(joined) <= width) {
                line = joined;
            } else {
                // The next word starts a line of its own, even where the last piece of a cut word
                // left room beside it.
                finish(line);
                line = words[w];
            }
        }
        finish(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QFont MakeFont(int points, bool bold) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}
} // namespace

ReportPages::ReportPages(const ReportDocument& document, QPaintDevice& device)
    : m_device(device), m_body(MakeFont(kBodyPoints, false)), m_bold(MakeFont(kBodyPoints, true)),
      m_title(MakeFont(kTitlePoints, true)), m_small(MakeFont(kSmallPoints, false)) {
    // The page size is in the device's units, as are the font measures. Build must run before
    // Paginate, which needs both the lines and the header and footer heights.
    m_width = device.width();
    m_height = device.height();
    Build(document);
    Paginate();
}

// A field line gets the body font here; PaintPage picks the bold font for its label itself.
const QFont& ReportPages::FontOf(Kind kind) const {
    switch (kind) {
    case Kind::Heading:
    case Kind::Group:
    case Kind::Caption:
        return m_bold;
    default:
        return m_body;
    }
}

double ReportPages::TextHeight(const QFont& font, const QString& text, double width) const {
    const QFontMetricsF metrics(font, &m_device);
    // Most of the wrapping work is avoided for text that fits on one line; empty text still takes
    // one line's height. Otherwise the height is the number of breaks plus one, in lines, and it
    // must come from the wrapping PaintPage uses, since PaintPage clips a cell to this height.
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width)
        return metrics.lineSpacing();
    return double(WrapAtBlanks(text, metrics, width).count(QLatin1Char('\n')) + 1) * metrics.lineSpacing();
}

void ReportPages::Build(const ReportDocument& document) {
    const ReportLayout& layout = *document.layout;
    // A title given with the document takes precedence over the layout's.
    m_titleText = Text(document.title.empty() ? layout.title : document.title);
    for (const std::string& line : layout.pageHeader)
        m_header.push_back(Text(line));
    // With the default line the header is never empty, which the subtraction of one from its size
    // below depends on.
    if (m_header.empty())
        m_header.emplace_back(QString::fromLatin1(kDefaultHeader));
    for (const std::string& line : layout.pageFooter)
        m_footer.push_back(Text(line));
    if (m_footer.empty())
        m_footer.emplace_back(QString::fromLatin1(kDefaultFooter));

    const QFontMetricsF body(m_body, &m_device);
    m_gap = body.lineSpacing() / 2;
    // The first header line is in the title font, the others in the body font. The two gaps are
    // the ones PaintPage spends around the rule: half a gap above it and one and a half below.
    m_headerHeight = QFontMetricsF(m_title, &m_device).lineSpacing() +
                     double(m_header.size() - 1) * body.lineSpacing() + 2 * m_gap;
    m_footerHeight = double(m_footer.size()) * QFontMetricsF(m_small, &m_device).lineSpacing() + m_gap;
    // The gap must be set by now, because the lines added here take their spacing from it.
    AddPart(layout.report, document.report, 0, true, document);
}

// A column is as wide as its widest value, up to the width the layout gives it, beyond which its values
// wrap at word boundaries; it is never narrower than the longest word of its values and heading, so that
// nothing is cut (FitColumnWidths). Columns whose least widths do not fit the page beside the others go on
// in further bands, each laid out on the page's width of its own (ColumnBands).
std::vector<ReportPages::Columns> ReportPages::LayOutBands(const std::vector<ReportField>& fields,
                                                           const ReportRows& rows, double left) const {
    const QFontMetricsF body(m_body, &m_device);
    const QFontMetricsF bold(m_bold, &m_device);
    const double gap = kColumnGapChars * body.averageCharWidth();
    std::vector<double> wanted;
    std::vector<double> least;
    for (const ReportField& field : fields) {
        const int source = rows.FindColumn(field.column);
        double widest = 0;
        double longestWord = 0;
        // Raises the longest word for each text, but the widest value only for a whole one.
        auto measure = [&](const QFontMetricsF& metrics, const QString& text, bool whole) {
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
            if (whole)
                widest = std::max(widest, metrics.horizontalAdvance(text));
        };
        // A heading counts only by its longest word, so it wraps rather than widens the column:
        // "Map Name" over short values asks for the width of "Name".
        measure(bold, Text(field.label), false);
        if (source >= 0)
            for (const std::vector<std::string>& values : rows.rows)
                if (std::size_t(source) < values.size())
                    measure(body, ValueText(field.format, values[std::size_t(source)]), true);
        // The layout's width is where longer values wrap; it never cuts a word.
        least.push_back(std::ceil(longestWord) + 1);
        // With a widest value of 120, a longest word of 50 and a layout width of 16 characters of
        // 6 units, this is min(121, 96) = 96 against a least width of 51, so 96. With a layout
        // width of 5 characters it is min(121, 30) = 30, and the least width of 51 holds. A layout
        // width of 0 also gives the least width.
        wanted.push_back(
            std::max(least.back(), std::min(std::ceil(widest) + 1, field.width * body.averageCharWidth())));
    }
    const double room = m_width - left;
    // Each start is the index of a band's first column, and a band ends where the next one starts:
    // starts 0 and 3 over five columns give columns 0 to 2 and 3 to 4.
    const std::vector<std::size_t> starts = ColumnBands(least, room, gap);
    std::vector<Columns> bands;
    for (std::size_t b = 0; b < starts.size(); ++b) {
        const auto first = std::ptrdiff_t(starts[b]);
        const auto end = std::ptrdiff_t(b + 1 < starts.size() ? starts[b + 1] : fields.size());
        Columns columns;
        // The gaps are taken off before the widths are fitted; three columns have two gaps between
        // them.
        columns.widths = FitColumnWidths({wanted.begin() + first, wanted.begin() + end},
                                         {least.begin() + first, least.begin() + end},
                                         room - gap * double(end - first - 1));
        double x = left;
        for (std::ptrdiff_t i = first; i < end; ++i) {
            // A column that is not among the rows keeps the source -1 and is laid out with empty
            // cells.
            columns.sources.push_back(rows.FindColumn(fields[std::size_t(i)].column));
            columns.fields.push_back(&fields[std::size_t(i)]);
            // Positions are measured from the page's left edge and so include the indent; the
            // widths are counted from the band's first column.
            columns.xs.push_back(x);
            x += columns.widths[std::size_t(i - first)] + gap;
        }
        bands.push_back(std::move(columns));
    }
    return bands;
}

// Returns the heading's index in the line list, which its rows keep so that Paginate can repeat
// the heading and LabelledValues can find their labels. The index stays valid because lines are
// only ever appended.
int ReportPages::AddHeading(const Columns& columns) {
    Line line;
    line.kind = Kind::Heading;
    line.keepWithNext = true;
    for (std::size_t i = 0; i < columns.fields.size(); ++i) {
        const QString text = Text(columns.fields[i]->label);
        line.cells.push_back({text, columns.xs[i], columns.widths[i]});
        line.height = std::max(line.height, TextHeight(m_bold, text, columns.widths[i]));
    }
    m_lines.push_back(std::move(line));
    // A heading names itself, which is how Paginate tells it from the rows under it.
    m_lines.back().heading = int(m_lines.size()) - 1;
    return int(m_lines.size()) - 1;
}

void ReportPages::AddRow(const Columns& columns, const std::vector<std::string>& values, int heading) {
    Line line;
    line.heading = heading;
    for (std::size_t i = 0; i < columns.fields.size(); ++i) {
        const int source = columns.sources[i];
        // A missing column or a row too short to reach it gives an empty cell, so the cells stay
        // in step with the heading's.
        const std::string value = source >= 0 && std::size_t(source) < values.size() ? values[source] : "";
        const QString text = ValueText(columns.fields[i]->format, value);
        line.cells.push_back({text, columns.xs[i], columns.widths[i]});
        // The tallest cell sets the height: cells of one and three lines make a row of three
        // lines.
        line.height = std::max(line.height, TextHeight(m_body, text, columns.widths[i]));
    }
    m_lines.push_back(std::move(line));
}

void ReportPages::AddText(Kind kind, const QString& text, double left, bool keepWithNext) {
    Line line;
    line.kind = kind;
    line.keepWithNext = keepWithNext;
    // A gap has height but no cells, so nothing is drawn for it and the text passed is not used.
    if (kind == Kind::Gap) {
        line.height = m_gap;
    } else {
        line.cells.push_back({text, left, m_width - left});
        line.height = TextHeight(FontOf(kind), text, m_width - left);
    }
    m_lines.push_back(std::move(line));
}

void ReportPages::AddTable(const std::vector<Columns>& bands, const ReportRows& rows,
                           const std::vector<std::size_t>& tableRows, double indent) {
    // Without rows no heading is added; AddPart relies on this when it ends a table that has not
    // begun.
    if (tableRows.empty())
        return;
    // The same rows are added once for each band, with a gap between bands, so a row split over
    // two bands becomes two lines under two headings.
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (b > 0)
            AddText(Kind::Gap, {}, indent, false);
        const int heading = AddHeading(bands[b]);
        for (std::size_t r : tableRows)
            AddRow(bands[b], rows.rows[r], heading);
    }
}

// Adds the lines of the report or of one subreport. Table rows are only collected in the loop and
// become lines when the table ends: at a new group, before a row's subreports and after the last
// row. Labelled fields become lines at once. The isReport flag keeps a subreport from adding the
// subreports again beneath its own rows.
void ReportPages::AddPart(const ReportPart& part, const ReportRows& rows, double indent, bool isReport,
                          const ReportDocument& document) {
    const int group = part.groupColumn.empty() ? -1 : rows.FindColumn(part.groupColumn);
    const bool tabular = !part.columns.empty();
    const std::vector<Columns> bands =
        tabular ? LayOutBands(part.columns, rows, indent) : std::vector<Columns>();
    // Labelled fields: the labels in a column of their own, as wide as the widest.
    double labelWidth = 0;
    const QFontMetricsF bold(m_bold, &m_device);
    for (const ReportField& field : part.fields)
        labelWidth =
            std::max(labelWidth, bold.horizontalAdvance(Text(field.label)) + bold.averageCharWidth());
    // Long labels wrap instead of squeezing the values: on a width of 500 without indent, the
    // labels get at most 200 and the values at least 300.
    labelWidth = std::min(labelWidth, (m_width - indent) * kMaxLabelShare);
    std::vector<int> fieldSources;
    for (const ReportField& field : part.fields)
        fieldSources.push_back(rows.FindColumn(field.column));

    // The rows of the table under one heading: a band after the first shows them again, under its own.
    std::vector<std::size_t> tableRows;
    const auto endTable = [&] {
        AddTable(bands, rows, tableRows, indent);
        tableRows.clear();
    };
    std::string groupValue;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        const std::vector<std::string>& values = rows.rows[r];
        // The value is compared with the previous row's only, so A, B, A gives three group
        // headings; the rows have to arrive sorted for one heading per value. The test for row 0
        // is needed because an empty first value equals the initial one and would get no heading.
        if (group >= 0 && (r == 0 || values[group] != groupValue)) {
            // The collected rows belong to the previous group and must become lines before the new
            // group's heading does.
            endTable();
            groupValue = values[group];
            if (r > 0)
                AddText(Kind::Gap, {}, indent, false);
            AddText(Kind::Group, Text(part.groupLabel + ": " + groupValue), indent, true);
        }
        if (tabular) {
            tableRows.push_back(r);
        } else {
            for (std::size_t f = 0; f < part.fields.size(); ++f) {
                const ReportField& field = part.fields[f];
                const int source = fieldSources[f];
                const QString value = ValueText(
                    field.format,
                    source >= 0 && std::size_t(source) < values.size() ? values[source] : std::string());
                Line line;
                line.kind = Kind::Field;
                line.cells.push_back({Text(field.label), indent, labelWidth});
                line.cells.push_back({value, indent + labelWidth, m_width - indent - labelWidth});
                // Label and value may wrap to different heights, so the line takes the greater
                // one.
                line.height = std::max(TextHeight(m_bold, line.cells[0].text, labelWidth),
                                       TextHeight(m_body, value, m_width - indent - labelWidth));
                m_lines.push_back(std::move(line));
            }
        }
        // With subreports the table ends after each row, so that the row's details follow it
        // directly; the next row then starts a table with a heading of its own.
        if (isReport && !document.subreports.empty()) {
            endTable();
            AddSubreports(document, r, indent + kIndentChars * bold.averageCharWidth());
            AddText(Kind::Gap, {}, indent, false);
        } else if (!tabular) {
            AddText(Kind::Gap, {}, indent, false);
        }
    }
    endTable();
}

// The rows are held by subreport and then by report row. A subreport without rows for this row is
// passed over before its caption is added, so no caption stands alone.
void ReportPages::AddSubreports(const ReportDocument& document, std::size_t row, double indent) {
    const ReportLayout& layout = *document.layout;
    for (std::size_t s = 0; s < layout.subreports.size() && s < document.subreports.size(); ++s) {
        if (row >= document.subreports[s].size() || document.subreports[s][row].rows.empty())
            continue;
        AddText(Kind::Caption, Text(layout.subreports[s].name), indent, true);
        AddPart(layout.subreports[s], document.subreports[s][row], indent, false, document);
    }
}

// Fills the pages with line indices from top to bottom. A line is never split between pages.
void ReportPages::Paginate() {
    // Header and footer may take up the whole of a small page; the lower bound keeps the room
    // positive.
    const double room = std::max(1.0, m_height - m_headerHeight - m_footerHeight);
    std::vector<int> page;
    double used = 0;
    auto newPage = [&] {
        if (!page.empty())
            m_pages.push_back(std::move(page));
        page.clear();
        used = 0;
    };
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        // A heading, group or caption stays with the lines it leads.
        double needed = line.height;
        // Follows the chain of lines that must stay together: a caption of 10, a heading of 10 and
        // a first row of 12 need 32. With 80 of 100 used, the break comes before the caption.
        for (std::size_t next = i; m_lines[next].keepWithNext && next + 1 < m_lines.size(); ++next)
            needed += m_lines[next + 1].height;
        // The test applies only to a page that already holds lines, so a line taller than the page
        // is still placed, on a page it starts.
        if (!page.empty() && used + std::min(needed, room) > room) {
            newPage();
            // A gap separates lines on one page, so it is dropped where the page break already
            // separates them.
            if (line.kind == Kind::Gap)
                continue;
        }
        // A table that continues on a new page starts with its heading again. The heading line
        // itself is excluded, or it would appear twice.
        if (page.empty() && line.heading >= 0 && line.heading != int(i)) {
            page.push_back(line.heading);
            used += m_lines[std::size_t(line.heading)].height;
        }
        page.push_back(int(i));
        used += line.height;
    }
    newPage();
    // A report without lines still gets one page, so that its header and footer are shown.
    if (m_pages.empty())
        m_pages.emplace_back();
}

QString ReportPages::Placeholders(const QString& text, int page) const {
    QString result = text;
    // The replacements run one after another on the result, so a placeholder inside the title is
    // filled in too. "{page}" does not match within "{pages}", as the closing brace is part of the
    // text sought.
    result.replace(QStringLiteral("{title}"), m_titleText);
    // Pages are counted from 0 inside the class and from 1 in the text shown.
    result.replace(QStringLiteral("{page}"), QString::number(page + 1));
    result.replace(QStringLiteral("{pages}"), QString::number(PageCount()));
    return result;
}

void ReportPages::PaintPage(QPainter& painter, int page) const {
    // A page number out of range paints nothing.
    if (page < 0 || page >= PageCount())
        return;
    painter.save();
    painter.setPen(Qt::black);
    double y = 0;
    for (std::size_t h = 0; h < m_header.size(); ++h) {
        // The fonts must match those Build measured the header with, or the lines would run into
        // the footer or leave a space.
        const QFont& font = h == 0 ? m_title : m_body;
        painter.setFont(font);
        const double height = QFontMetricsF(font, &m_device).lineSpacing();
        painter.drawText(QRectF(0, y, m_width, height), Qt::AlignLeft | Qt::AlignTop,
                         Placeholders(m_header[h], page));
        y += height;
    }
    y += m_gap / 2;
    painter.drawLine(QPointF(0, y), QPointF(m_width, y));
    y += m_gap * 1.5;

    for (int index : m_pages[std::size_t(page)]) {
        const Line& line = m_lines[std::size_t(index)];
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            const Cell& cell = line.cells[c];
            const QFont& font = line.kind == Kind::Field && c == 0 ? m_bold : FontOf(line.kind);
            painter.setFont(font);
            // The inner save and restore confine the clip to this cell; without them it would also
            // cut the later cells and the footer.
            painter.save();
            painter.setClipRect(QRectF(cell.x, y, cell.width, line.height));
            painter.drawText(QRectF(cell.x, y, cell.width, line.height), kTextFlags,
                             WrapAtBlanks(cell.text, QFontMetricsF(font, &m_device), cell.width));
            painter.restore();
        }
        // The rule runs from the heading's first cell to the page's right edge, beyond the last
        // column.
        if (line.kind == Kind::Heading) {
            const double left = line.cells.empty() ? 0 : line.cells.front().x;
            painter.drawLine(QPointF(left, y + line.height), QPointF(m_width, y + line.height));
        }
        y += line.height;
    }

    painter.setFont(m_small);
    const double smallHeight = QFontMetricsF(m_small, &m_device).lineSpacing();
    // The footer is placed from the bottom edge upwards: two lines of 10 on a page of 800 start at
    // 780.
    double footerY = m_height - double(m_footer.size()) * smallHeight;
    for (const QString& footer : m_footer) {
        painter.drawText(QRectF(0, footerY, m_width, smallHeight), Qt::AlignHCenter | Qt::AlignTop,
                         Placeholders(footer, page));
        footerY += smallHeight;
    }
    painter.restore();
}

// A heading repeated at the top of a page is listed again, as it is painted. The font handed out
// is a member of this object, so the cells must not be used after it is gone.
std::vector<ReportPages::TableCell> ReportPages::TableCells(int page) const {
    std::vector<TableCell> cells;
    if (page < 0 || page >= PageCount())
        return cells;
    for (int index : m_pages[std::size_t(page)]) {
        const Line& line = m_lines[std::size_t(index)];
        if (line.kind != Kind::Row && line.kind != Kind::Heading)
            continue;
        for (const Cell& cell : line.cells)
            cells.push_back({cell.text, cell.width, line.kind == Kind::Heading, &FontOf(line.kind)});
    }
    return cells;
}

std::vector<ReportPages::LabelledValue> ReportPages::LabelledValues(int page) const {
    std::vector<LabelledValue> values;
    if (page < 0 || page >= PageCount())
        return values;
    for (int index : m_pages[std::size_t(page)]) {
        const Line& line = m_lines[std::size_t(index)];
        if (line.kind == Kind::Field && line.cells.size() == 2) {
            values.push_back({line.cells[0].text, line.cells[1].text});
        } else if (line.kind == Kind::Row && line.heading >= 0) {
            // Takes the labels from the row's own heading, so with several bands each value is
            // paired with the label of its own band. Heading lines themselves add no pair.
            const std::vector<Cell>& headings = m_lines[std::size_t(line.heading)].cells;
            for (std::size_t c = 0; c < line.cells.size() && c < headings.size(); ++c)
                values.push_back({headings[c].text, line.cells[c].text});
        }
    }
    return values;
}

bool PrintReportDocument(const ReportDocument& document, QPagedPaintDevice& device) {
    return PrintReportDocument(document, device, 1, std::numeric_limits<int>::max());
}

// The page numbers count from 1 and include both ends. The last is limited to the pages there are:
// pages 2 to 9 of a four-page report give first = 1 and last = 3, so three pages are printed.
bool PrintReportDocument(const ReportDocument& document, QPagedPaintDevice& device, int firstPage,
                         int lastPage) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const ReportPages pages(document, device);
    const int first = std::max(firstPage, 1) - 1;
    const int last = std::min(lastPage, pages.PageCount()) - 1;
    for (int page = first; page <= std::max(first, last); ++page) {
        // The device already stands on a page when painting begins, so a new one is asked for only
        // from the second page printed on; asking earlier would put a blank page first.
        if (page > first && !device.newPage())
            return false;
        pages.PaintPage(painter, page);
    }
    return painter.end();
}
