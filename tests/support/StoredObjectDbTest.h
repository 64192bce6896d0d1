// What the database tests of stored objects share on a defined system: a manager with one new row made as
// the object's action New makes it, a text stored into a row's field, and the messages shown since the last
// look.
#pragma once

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "tests/core/DbLinkFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class StoredObjectDbTest : public DefinedSystemTest {
protected:
    // A manager of the kind with one new row (the object's action New).
    std::unique_ptr<CEDIObManager> NewObject(int kind, CEDIObRow*& row) {
        row = nullptr;
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        if (!manager->Init(m_system.get(), kind, nullptr))
            return nullptr;
        CEDIObject* object = manager->GetObject();
        object->SetOperation(CEDIObject::opNew);
        if (!object->Reset() || !object->CreateNewRow(row, TRUE))
            return nullptr;
        object->SetCurrentRow(row);
        return manager;
    }

    static void Set(CEDIObRow* row, int field, const std::string& text) {
        ASSERT_TRUE(row->SetValue(field, tcText, &text, FALSE, TRUE)) << field << " " << text;
    }

    // Message ids shown since the last call.
    std::vector<UINT> TakeMessages() {
        const std::vector<UINT> all = m_messages->Ids();
        std::vector<UINT> recent(all.begin() + long(m_seenMessages), all.end());
        m_seenMessages = all.size();
        return recent;
    }

private:
    std::size_t m_seenMessages = 0;
};
