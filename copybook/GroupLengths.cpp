#include "copybook/GroupLengths.h"

#include "copybook/CopybookParser.h"

#include <algorithm>
#include <climits>

GroupLengths::Node* GroupLengths::Find(const CCopybookItem* item) {
    auto found = nodes_.find(item);
    return found == nodes_.end() ? nullptr : &found->second;
}

GroupLengths::Node* GroupLengths::Adopt(CCopybookItem* item, const CCopybookItem* notCountedBy) {
    CCopybookItem* parent = item->parent;
    // Under an elementary item nothing is counted; its children may even be groups never taken in.
    if (!parent || parent == notCountedBy || parent->IsElementary() || !Find(parent))
        return nullptr;
    Node& node = nodes_[item];
    node.holders.emplace_back(parent, 1);
    return &node;
}

GroupLengths::Node& GroupLengths::Track(CCopybookItem* item, const CCopybookItem* notCountedBy) {
    if (Node* node = Find(item))
        return *node;
    if (Node* node = Adopt(item, notCountedBy))
        return *node;
    Node& node = nodes_[item];
    if (!item->IsElementary()) {
        // Its length is summed by the next Sum, not before.
        node.dirty = true;
        for (CCopybookItem* child : item->children)
            Link(item, node, child, Track(child, item));
    }
    return node;
}

void GroupLengths::Link(CCopybookItem* holder, Node& holderNode, CCopybookItem* child, Node& childNode) {
    // Merged items join the same group one after another; a holder repeated further apart is simply
    // listed again, which counts the same.
    if (!childNode.holders.empty() && childNode.holders.back().first == holder)
        ++childNode.holders.back().second;
    else
        childNode.holders.emplace_back(holder, 1);
    if (childNode.dirty)
        holderNode.dirtyChildren.push_back(child);
    else
        holderNode.cleanSum += child->length;
}

void GroupLengths::ChildAppended(CCopybookItem* parent, CCopybookItem* child, bool firstLink) {
    Node* parentNode = Find(parent);
    if (!parentNode)
        parentNode = Adopt(parent, nullptr);
    if (!parentNode)
        return;
    if (firstLink && child->IsElementary())
        parentNode->cleanSum += child->length;
    else
        Link(parent, *parentNode, child, Track(child, firstLink ? parent : nullptr));
    // The parent's sum has changed; a parent with a picture whose first child this is becomes a group.
    MarkDirty(parent, *parentNode);
}

void GroupLengths::MarkDirty(CCopybookItem* item, Node& node) {
    std::vector<std::pair<CCopybookItem*, Node*>> pending{{item, &node}};
    while (!pending.empty()) {
        auto [current, currentNode] = pending.back();
        pending.pop_back();
        if (currentNode->dirty || current->IsElementary())
            continue;
        currentNode->dirty = true;
        for (const auto& [holder, times] : currentNode->holders) {
            Node* holderNode = Find(holder);
            holderNode->cleanSum -= times * current->length;
            holderNode->dirtyChildren.push_back(current);
            pending.emplace_back(holder, holderNode);
        }
    }
}

void GroupLengths::Settle(CCopybookItem* item, Node& node) {
    // Lengths are never negative, so clamping the total once equals clamping after every addition.
    item->length = static_cast<int32_t>(std::min<int64_t>(node.cleanSum, INT32_MAX));
    node.dirty = false;
    node.dirtyChildren.clear();
    for (const auto& [holder, times] : node.holders)
        Find(holder)->cleanSum += times * item->length;
}

int32_t GroupLengths::Sum(CCopybookItem* record) {
    Node& recordNode = Track(record, nullptr);
    if (!recordNode.dirty)
        return record->length;
    // Post-order over the dirty groups only: clean ones already hold their sums.
    std::vector<std::pair<CCopybookItem*, size_t>> path{{record, 0}};
    recordNode.onPath = true;
    while (!path.empty()) {
        auto& [item, next] = path.back();
        Node& node = *Find(item);
        if (next < node.dirtyChildren.size()) {
            CCopybookItem* child = node.dirtyChildren[next++];
            Node& childNode = *Find(child);
            if (childNode.dirty && !childNode.onPath) {
                childNode.onPath = true;
                path.emplace_back(child, 0);
            }
            continue;
        }
        node.onPath = false;
        Settle(item, node);
        path.pop_back();
    }
    return record->length;
}

void GroupLengths::Clear() {
    nodes_.clear();
}
