// Plain views of the toolkit, filled with no client code: what the window benchmarks set the client's list
// and tree windows against, and a watch over the painting of any item view. The window system stays behind
// this header as behind the rest of the layer.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CWnd;

// A table view of the size, shown, over a model that keeps each row's texts once; the view hears of the
// rows added in blocks.
class PlainTableView {
public:
    PlainTableView(int width, int height);
    ~PlainTableView();
    PlainTableView(const PlainTableView&) = delete;
    PlainTableView& operator=(const PlainTableView&) = delete;

    void AddRow(const std::vector<std::string>& texts);
    // The view hears of the rows added since the last time.
    void ShowAdded();
    // The rows the view had when it last painted; -1 before the first paint.
    int GetPaintedRows() const;

    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};

// A tree view of 600 x 600, shown, with one open item; child items are made whole as rows arrive (text,
// data, one shared picture) and join the open item in one step.
class PlainTreeView {
public:
    PlainTreeView();
    ~PlainTreeView();
    PlainTreeView(const PlainTreeView&) = delete;
    PlainTreeView& operator=(const PlainTreeView&) = delete;

    void MakeChild(std::string_view text, std::uint64_t data);
    void JoinChildren();
    int GetChildCount() const;

    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};

// Watches the paints of a window's item view (the window's own widget or the item view inside it, as a
// grid window's table): how many rows its model had when it last painted.
class PaintWatch {
public:
    PaintWatch();
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // FALSE when the window shows no item view.
    BOOL Watch(const CWnd& window);
    // -1 before the first paint.
    int GetPaintedRows() const;

    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};
