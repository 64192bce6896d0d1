// Map table rows in memory, bound without a database: node, command and reference rows made new or as if
// read from the tables, editable or not, and nodes made over them.
#pragma once

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/MapItem.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Gives tests map rows and nodes without a database. SetUp makes one bound object per table kind,
// and the row makers create a row in the matching object, fill its columns and pass it to Settle,
// which fixes its new, modified and editable state. Node then wraps such a row, so a row has to be
// made before its node. The checks are EXPECTs, so a failed step is reported but the test runs on.
class MapRowsTest : public ::testing::Test {
protected:
    static constexpr int kReferenceKind = 5506;
    static constexpr int kNodeKind = 5507;
    static constexpr int kCommandKind = 5508;

    void SetUp() override {
        m_nodeRows = Bound(kNodeKind);
        m_commandRows = Bound(kCommandKind);
        m_referenceRows = Bound(kReferenceKind);
    }

    static std::unique_ptr<CEDIObject> Bound(int kind) {
        auto object = std::make_unique<CEDIObject>();
        EXPECT_TRUE(object->Init(kind));
        EXPECT_TRUE(object->Reset());
        return object;
    }

    static CEDIObRow* NewRow(CEDIObject& object) {
        CEDIObRow* row = nullptr;
        EXPECT_TRUE(object.CreateNewRow(row, FALSE));
        return row;
    }

    // A node row: stored rows are as read from the table (neither new nor modified).
    CEDIObRow* NodeRow(int id, int parentId, int seqNo, const std::string& type, const std::string& subType,
                       bool stored = true, bool editable = true) {
        CEDIObRow* row = NewRow(*m_nodeRows);
        using namespace mapfield;
        EXPECT_TRUE(WriteRowText(row, nodeMapId, "MAP1", FALSE));
        EXPECT_TRUE(WriteRowInteger(row, nodeUniqueId, id, FALSE));
        EXPECT_TRUE(WriteRowInteger(row, nodeParentId, parentId, FALSE));
        EXPECT_TRUE(WriteRowInteger(row, nodeSeqNo, seqNo, FALSE));
        EXPECT_TRUE(WriteRowText(row, nodeType, type, FALSE));
        EXPECT_TRUE(WriteRowText(row, nodeSubType, subType, FALSE));
        EXPECT_TRUE(WriteRowText(row, nodeRepeats, "N", FALSE));
        // No parameter sets these two columns, so a test that needs values other than -1 has to
        // write them into the returned row.
        EXPECT_TRUE(WriteRowInteger(row, nodeRefId, -1, FALSE));
        EXPECT_TRUE(WriteRowInteger(row, nodePosNo, -1, FALSE));
        // Comes after the column writes, so that for a stored row the modified state is cleared
        // once all values are in.
        Settle(row, stored, editable);
        return row;
    }

    // The parent id is written as given; nothing here checks that a node row with that id exists.
    CEDIObRow* CommandRow(int id, int parentId, int seqNo, const std::string& text, bool stored = true,
                          bool editable = true) {
        CEDIObRow* row = NewRow(*m_commandRows);
        using namespace mapfield;
        EXPECT_TRUE(WriteRowText(row, cmdMapId, "MAP1", FALSE));
        EXPECT_TRUE(WriteRowInteger(row, cmdUniqueId, id, FALSE));
        EXPECT_TRUE(WriteRowInteger(row, cmdParentId, parentId, FALSE));
        EXPECT_TRUE(WriteRowInteger(row, cmdSeqNo, seqNo, FALSE));
        EXPECT_TRUE(WriteRowText(row, cmdCommand, text, FALSE));
        Settle(row, stored, editable);
        return row;
    }

    // Takes no state flags: reference rows are settled as stored and editable.
    CEDIObRow* ReferenceRow(int id, const std::string& type, int parentId, const std::string& path) {
        CEDIObRow* row = NewRow(*m_referenceRows);
        using namespace mapfield;
        EXPECT_TRUE(WriteRowText(row, refMapId, "MAP1", FALSE));
        EXPECT_TRUE(WriteRowInteger(row, refUniqueId, id, FALSE));
        EXPECT_TRUE(WriteRowText(row, refType, type, FALSE));
        EXPECT_TRUE(WriteRowInteger(row, refParentId, parentId, FALSE));
        EXPECT_TRUE(WriteRowText(row, refSyntax, "F", FALSE));
        EXPECT_TRUE(WriteRowText(row, refPath, path, FALSE));
        Settle(row, true, true);
        return row;
    }

    // The fixture owns the node. The returned pointer stays valid while m_nodes grows, because
    // only the unique_ptr moves, not the node. A second call with the same row makes a second
    // node.
    CMapNode* Node(CEDIObRow* row) {
        m_nodes.push_back(std::make_unique<CMapNode>(row));
        return m_nodes.back().get();
    }

    // An item of the element kind at the position; a repeating use repeats without a bound.
    static CMapItem* Item(int number, int parentNumber, int kind, int position, const std::string& display,
                          bool repeating = false, int maxUse = 1) {
        // Unlike a node, the item is not kept by the fixture, so its ownership passes to the
        // caller.
        auto* item = new CMapItem;
        item->SetIdentity(number, parentNumber, kind, 0, "F", "DICT", "DOC", display, "", position, display,
                          display, FALSE);
        item->SetOccurrence(1, 0, repeating ? TRUE : FALSE, maxUse);
        return item;
    }

    // The rows of the objects as their stored state, with nothing modified.
    void ClearModified() {
        // Reaches the flag on the three objects, where Settle works on a single row.
        for (CEDIObject* object : {m_nodeRows.get(), m_commandRows.get(), m_referenceRows.get()})
            object->SetModified(FALSE);
    }

    std::unique_ptr<CEDIObject> m_nodeRows;
    std::unique_ptr<CEDIObject> m_commandRows;
    std::unique_ptr<CEDIObject> m_referenceRows;
    // Declared after the row objects, so it is destroyed before them and no node outlives the
    // objects its rows came from.
    std::vector<std::unique_ptr<CMapNode>> m_nodes;

private:
    // With stored false, the new and modified flags stay as creation and the column writes left
    // them; editable is set either way.
    static void Settle(CEDIObRow* row, bool stored, bool editable) {
        if (stored) {
            row->ClearNew();
            row->ClearModified();
        }
        row->SetEditable(editable ? TRUE : FALSE);
    }
};
