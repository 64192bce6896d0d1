// GroupLengths: the summed lengths of the groups of a record that holds SYNC items, kept up to date as
// entries are linked, so that the offset of each SYNC item costs no walk over its record. A record is
// taken in at its first SYNC item; records without one cost nothing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct CCopybookItem;

class GroupLengths {
public:
    // To be called after child was appended to parent's children; firstLink tells that the child was
    // made for this entry (not merged, nor a slack item used again).
    void ChildAppended(CCopybookItem* parent, CCopybookItem* child, bool firstLink);
    // The same as CCopybookItem::SumChildLengths on the record, with the same lengths left in the groups
    // below it, but only the groups changed since the last sum are summed again. Returns the record's
    // length.
    int32_t Sum(CCopybookItem* record);
    void Clear();

private:
    // A group is dirty while its length may differ from the sum of its children's lengths; an elementary
    // item keeps the length of its picture and is never dirty. A dirty item makes every item holding it
    // dirty.
    struct Node {
        bool dirty = false;
        bool onPath = false;
        // Every item holding this one, with how often; an item merged twice into one group counts twice.
        std::vector<std::pair<CCopybookItem*, int64_t>> holders;
        // The lengths of the clean children, each as often as it occurs.
        int64_t cleanSum = 0;
        // Children that turned dirty since the last sum (an entry may have turned clean since).
        std::vector<CCopybookItem*> dirtyChildren;
    };
    Node* Find(const CCopybookItem* item);
    // An elementary item first linked into a group already taken in gets no node: the group counts it
    // with the length of its picture. Adopt makes that node when the item is linked again or becomes a
    // group, holding the count already taken; null when the item is not in that case. notCountedBy is a
    // holder that has not counted the item yet (the group whose link is being made or taken in).
    Node* Adopt(CCopybookItem* item, const CCopybookItem* notCountedBy);
    // The item's node; an item met the first time is taken in with everything below it.
    Node& Track(CCopybookItem* item, const CCopybookItem* notCountedBy);
    void Link(CCopybookItem* holder, Node& holderNode, CCopybookItem* child, Node& childNode);
    void MarkDirty(CCopybookItem* item, Node& node);
    void Settle(CCopybookItem* item, Node& node);

    std::unordered_map<const CCopybookItem*, Node> nodes_;
};
