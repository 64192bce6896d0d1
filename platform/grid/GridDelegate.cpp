#include "platform/grid/GridDelegate.h"

#include "platform/grid/GXBrowserWnd.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/WndQt.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

GridDelegate::GridDelegate(CGXBrowserWnd& grid, QAbstractItemView& view)
    : QStyledItemDelegate(&view), m_grid(grid), m_view(view) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem look(option);
    if (!m_drawFocus)
        look.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, look, index);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    CGXStyle style;
    // The grid's style handler runs here; a cell whose style cannot be had gets no editing control.
    if (!RunGuardedOr(FALSE, [&] { return m_grid.ComposeStyle(index.row() + 1, index.column() + 1, style); }))
        return nullptr;
    QWidget* editor = nullptr;
    QLineEdit* line = nullptr;
    switch (style.GetControl()) {
    case GridControl::Edit:
    case GridControl::SpinEdit:
        editor = line = ui::NewLimitedLineEdit(parent);
        break;
    case GridControl::ComboBox:
    case GridControl::DropDownList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(style.GetControl() == GridControl::ComboBox);
        if (combo->isEditable())
            combo->setLineEdit(ui::NewLimitedLineEdit(combo));
        for (const QString& choice :
             QString::fromStdString(style.GetChoiceList()).split('\n', Qt::SkipEmptyParts))
            combo->addItem(choice);
        line = combo->lineEdit();
        editor = combo;
        break;
    }
    case GridControl::CheckBox:
    case GridControl::Static:
        return nullptr;
    }
    // The cell's stored text is shown whole however long; the limit bounds what the user types.
    if (line != nullptr)
        ui::SetTypingLimit(line, style.GetMaxLength());
    // The user's change of the text is a change of the document at once, as typing into any control is:
    // saved before the cell is left, the document must know it has something to save.
    const auto modified = [this, cell = QPersistentModelIndex(index)] {
        if (cell.isValid())
            RunGuarded([&] { m_grid.OnModifyCell(cell.row() + 1, cell.column() + 1); });
    };
    if (line != nullptr)
        QObject::connect(line, &QLineEdit::textEdited, editor, modified);
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        QObject::connect(combo, &QComboBox::activated, editor, modified);
    editor->setAutoFillBackground(true);
    m_editor = editor;
    m_editorIndex = index;
    return editor;
}

QString GridDelegate::EditorText(const QWidget* editor) {
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    return {};
}

void GridDelegate::SetEditorText(QWidget* editor, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (m_refusedIndex.isValid() && m_refusedIndex == index) {
        SetEditorText(editor, m_refusedText);
        m_refusedIndex = QPersistentModelIndex();
        return;
    }
    SetEditorText(editor, index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    const QString text = EditorText(editor);
    if (!model->setData(index, text, Qt::EditRole))
        Reopen(index, text);
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // A closed control still exists until the event loop deletes it. Taken for the open one, it would be
    // read, stored and typed into, while the view no longer stores what it holds.
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editorIndex = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::Reopen(const QModelIndex& index, const QString& text) const {
    m_refusedIndex = index;
    m_refusedText = text;
    const QPersistentModelIndex cell(index);
    // After the view has closed the control it is committing.
    QTimer::singleShot(0, &m_view, [this, cell] {
        if (!cell.isValid())
            return;
        m_view.setCurrentIndex(cell);
        m_view.edit(cell);
    });
}
