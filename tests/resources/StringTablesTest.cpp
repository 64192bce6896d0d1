#include "resources/strings/StringTables.h"

#include <gtest/gtest.h>

// The test main has installed every part; installing any part again must collide on each of its ids,
// which also proves that no two parts share an id (the first install would have thrown).
TEST(ClientStrings, EveryPartInstalledOnce) {
    for (auto part : {strings::Core, strings::CoreRegistry, strings::Shell, strings::Objmgr, strings::Editor, strings::Standards,
                      strings::Dataformat, strings::Partner, strings::Mapedit, strings::Compile,
                      strings::Exchange, strings::Copybook}) {
        for (const StringEntry& e : part()) {
            ASSERT_NE(StringTable::Find(e.id), nullptr);
            EXPECT_EQ(*StringTable::Find(e.id), e.text);
        }
    }
}
