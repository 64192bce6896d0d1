// What the standard and envelope control-string database tests share: a defined system holding the
// standards of the fixture besides the small dictionary D1.
#pragma once

#include "tests/compile/StandardControlStringFixture.h"
#include "tests/standards/StandardsDbFixture.h"

namespace stdcs {

class StandardCsDbTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        WriteStandards(m_db->Direct(), m_db->Qualifier(),
                       TestDriver() == ScratchDatabase::Driver::PostgreSQL);
    }
};

} // namespace stdcs
