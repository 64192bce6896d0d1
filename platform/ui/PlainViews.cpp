/*
 * Fills plain Qt views and reports what they painted. Rows and tree items are first collected out
 * of the view's sight and appear only when ShowAdded or JoinChildren hands them over in one step.
 * PaintFilter serves both the table made here and a view found in an existing window: it notes the
 * model's row count when a paint event arrives.
 */
#include "platform/ui/PlainViews.h"

#include "platform/ui/Wnd.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTreeWidget>

namespace {
// Notes the model's row count at each paint of the view.
class PaintFilter : public QObject {
public:
    explicit PaintFilter(QAbstractItemView& view) : m_view(view) {
        // An item view paints its cells on the viewport, so that is where the paint events arrive.
        view.viewport()->installEventFilter(this);
    }
    int paintedRows = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == m_view.viewport() && m_view.model() != nullptr)
            paintedRows = m_view.model()->rowCount(m_view.rootIndex());
        // The event goes on to the view, which paints as usual after the count is taken.
        return false;
    }

private:
    QAbstractItemView& m_view;
};

// The rows added so far, each cell's text kept once; the view hears of them in blocks.
class PlainTable : public QAbstractTableModel {
public:
    // Reports the announced rows, not the taken ones, so the view never asks for a row it has not
    // heard of. Cells have no children, hence 0 under a valid parent.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_shown; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Cells lie row after row in one vector: with 3 columns, row 2 column 1 is cell 2 * 3 + 1
        // = 7.
        return QString::fromStdString(
            m_cells[std::size_t(index.row()) * std::size_t(m_columns) + std::size_t(index.column())]);
    }
    void Add(const std::vector<std::string>& texts) {
        if (m_columns == 0) {
            // The first row with texts fixes the column count, and a reset makes the view read it
            // again.
            beginResetModel();
            m_columns = int(texts.size());
            endResetModel();
        }
        m_cells.insert(m_cells.end(), texts.begin(), texts.end());
        // Pads or cuts the row to the column count. With 3 columns and 2 rows taken, a row of 2
        // texts makes 8 cells, padded to 9; a row of 4 makes 10, cut to 9.
        m_cells.resize(std::size_t(m_taken + 1) * std::size_t(m_columns));
        ++m_taken;
    }
    void ShowAdded() {
        if (m_taken == m_shown)
            return;
        // With 3 rows shown and 5 taken this announces rows 3 to 4. The early return matters
        // because an empty block would have its last row before its first.
        beginInsertRows(QModelIndex(), m_shown, m_taken - 1);
        m_shown = m_taken;
        endInsertRows();
    }

private:
    std::vector<std::string> m_cells;
    int m_columns = 0;
    int m_taken = 0;
    int m_shown = 0;
};
} // namespace

// Members go in reverse order: the filter before the view it refers to, and the view before its
// model.
struct PlainTableView::Parts {
    PlainTable model;
    QTableView view;
    PaintFilter paints{view};
};

PlainTableView::PlainTableView(int width, int height) : m_parts(std::make_unique<Parts>()) {
    m_parts->view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_parts->view.setModel(&m_parts->model);
    m_parts->view.resize(width, height);
    m_parts->view.show();
}

PlainTableView::~PlainTableView() = default;

void PlainTableView::AddRow(const std::vector<std::string>& texts) {
    m_parts->model.Add(texts);
}

void PlainTableView::ShowAdded() {
    m_parts->model.ShowAdded();
}

int PlainTableView::GetPaintedRows() const {
    return m_parts->paints.paintedRows;
}

struct PlainTreeView::Parts {
    QTreeWidget view;
    QTreeWidgetItem* node = nullptr;
    QIcon icon;
    QList<QTreeWidgetItem*> made;
};

PlainTreeView::PlainTreeView() : m_parts(std::make_unique<Parts>()) {
    Parts& parts = *m_parts;
    parts.view.setHeaderHidden(true);
    parts.view.resize(600, 600);
    parts.node = new QTreeWidgetItem(QStringList{QStringLiteral("Code lists")});
    parts.view.addTopLevelItem(parts.node);
    // Has to follow addTopLevelItem, as expansion is a state of the view the item belongs to.
    parts.node->setExpanded(true);
    QPixmap picture(16, 16);
    picture.fill(Qt::darkYellow);
    parts.icon = QIcon(picture);
    parts.view.show();
}

PlainTreeView::~PlainTreeView() {
    // Only items never joined are left here; the joined ones are deleted with the tree.
    qDeleteAll(m_parts->made);
}

void PlainTreeView::MakeChild(std::string_view text, std::uint64_t data) {
    auto* item = new QTreeWidgetItem;
    // The length is passed along because a string_view need not end in a zero byte.
    item->setText(0, QString::fromUtf8(text.data(), qsizetype(text.size())));
    item->setData(0, Qt::UserRole, QVariant::fromValue(qulonglong(data)));
    item->setIcon(0, m_parts->icon);
    m_parts->made.append(item);
}

void PlainTreeView::JoinChildren() {
    m_parts->node->addChildren(m_parts->made);
    // The node owns the items now; keeping them in the list would have the destructor delete them
    // a second time.
    m_parts->made.clear();
}

int PlainTreeView::GetChildCount() const {
    return m_parts->node->childCount();
}

struct PaintWatch::Parts {
    std::unique_ptr<PaintFilter> filter;
};

PaintWatch::PaintWatch() : m_parts(std::make_unique<Parts>()) {}

PaintWatch::~PaintWatch() = default;

BOOL PaintWatch::Watch(const CWnd& window) {
    QWidget* widget = window.GetWidget();
    if (widget == nullptr)
        return FALSE;
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    // A window that is no item view itself is searched for one among its descendants.
    if (view == nullptr)
        view = widget->findChild<QAbstractItemView*>();
    if (view == nullptr)
        return FALSE;
    // Replaces an earlier watch and starts again at -1. A failed call returns before this and
    // leaves the earlier watch in place.
    m_parts->filter = std::make_unique<PaintFilter>(*view);
    return TRUE;
}

int PaintWatch::GetPaintedRows() const {
    return m_parts->filter != nullptr ? m_parts->filter->paintedRows : -1;
}
