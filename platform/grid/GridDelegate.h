// GridDelegate: the editing controls of grid cells (a line edit, an editable or a fixed combo box, by the
// cell's control kind). A text the grid refuses opens the control again on the same cell with that text,
// so the user stays in the cell.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class CGXBrowserWnd;
class QAbstractItemView;

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(CGXBrowserWnd& grid, QAbstractItemView& view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The view has closed the control; it is deleted later, but from now on it is no open control.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The open editing control and its cell (nullptr when none is open).
    QWidget* GetOpenEditor() const { return m_editor; }
    const QPersistentModelIndex& GetOpenIndex() const { return m_editorIndex; }
    static QString EditorText(const QWidget* editor);
    static void SetEditorText(QWidget* editor, const QString& text);
    void SetDrawFocus(bool draw) { m_drawFocus = draw; }
    // A refused text waits to be shown again in its reopened control.
    bool HasRefusal() const { return m_refusedIndex.isValid(); }
    // Opens the control again on the cell with the refused text.
    void Reopen(const QModelIndex& index, const QString& text) const;

private:
    CGXBrowserWnd& m_grid;
    QAbstractItemView& m_view;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
    mutable QPersistentModelIndex m_refusedIndex;
    mutable QString m_refusedText;
    bool m_drawFocus = true;
};
