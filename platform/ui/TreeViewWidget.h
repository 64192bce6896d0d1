// The widget behind a CTreeCtrl (private to the layer, as TreeCtrlQt.h).
//
// The view lays out every open item again whenever rows join an open item, so a branch that a fill
// extends at every turn would cost its whole length at each turn: quadratic in the rows. Rows the program
// appends as the last children of an open item (AppendItems) therefore wait for the layout until as many
// rows wait as the item showed before, or until the program says the rows are complete: however many turns
// a fill takes, the layouts cost about twice its rows, and the branch still grows on the screen while it
// fills. Every other change lays out as the view always does, which shows the waiting rows too.
#pragma once

#include "platform/ui/QuietWidget.h"

#include <QFont>
#include <QIcon>
#include <QTreeWidget>

#include <map>
#include <optional>
#include <utility>

class CImageList;

namespace treectrl {

class TreeViewWidget : public QuietWidget<QTreeWidget> {
public:
    explicit TreeViewWidget(QWidget* parent) : QuietWidget<QTreeWidget>(parent) {}

    // Runs the appending of rows as the last children of `parent`, which may wait for their layout.
    template <class Append> void AppendWaiting(QTreeWidgetItem* parent, Append&& append) {
        m_appendingTo = parent;
        append();
        m_appendingTo = nullptr;
    }
    // Lays out now the rows left waiting, if any (the next event run does it).
    void ShowWaitingRows();
    // Every layout of the whole view takes the waiting rows in.
    void doItemsLayout() override;

    // The view's font made bold, made once per font of the view rather than for every bold item.
    const QFont& BoldFont();

    // The image list whose pictures the items show; a new list forgets the icons made of the old one.
    CImageList* GetImageList() const { return m_pImages; }
    void SetImageList(CImageList* images);
    // The icon of a normal and a selected picture, made once per pair: a tree of many items shows few.
    QIcon IconOf(const QImage& normal, const QImage& selected);

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    QTreeWidgetItem* m_appendingTo = nullptr;
    int m_waiting = 0;
    // Kept by the view itself rather than as a property and a child object: every item shown looks them up.
    CImageList* m_pImages = nullptr;
    std::map<std::pair<qint64, qint64>, QIcon> m_icons;
    std::optional<QFont> m_boldOf;
    QFont m_bold;
};

} // namespace treectrl
