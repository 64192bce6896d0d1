// StdLevelStack: where a transaction's usage row hangs by its loop level. The compiler's segment tree builds
// on it and the Details page's save checks with it, so a transaction the editor stores is one the compiler
// can place. A row opens a loop when it repeats (a Loop Repeat of 1 or more, or unlimited); an opener hangs
// under the latest opener one level up, any other row under the latest opener of its own level; level 0 is
// the transaction itself. A row closes every loop deeper than its own level: a later row cannot reach back
// into a loop that ended, so a preorder walk of the tree keeps the rows' order.
#pragma once

#include <cstddef>
#include <vector>

inline bool OpensLoop(long loopRepeat, bool unlimitedRepeat) {
    return unlimitedRepeat || loopRepeat >= 1;
}

template <class Node> class StdLevelStack {
public:
    // Forgets every opener of an earlier walk; the root serves level 0.
    void Start(Node* root) { m_entries.assign(1, root); }

    // The parent of a row at `level`, or nullptr when no open loop serves it (the loop level is invalid).
    Node* Place(long level, bool opensLoop, Node* node) {
        const long parentLevel = opensLoop ? level - 1 : level;
        if (parentLevel < 0 || parentLevel >= long(m_entries.size()))
            return nullptr;
        Node* parent = m_entries[std::size_t(parentLevel)];
        // The parent's level is open, so the stack grows by one entry at most.
        m_entries.resize(std::size_t(level) + 1, nullptr);
        if (opensLoop)
            m_entries[std::size_t(level)] = node;
        return parent;
    }

private:
    std::vector<Node*> m_entries;
};
