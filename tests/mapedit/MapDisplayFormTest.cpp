// Stored command text turned into display form over references in memory, with a page that knows a few
// variables and shows element paths as asked: exact texts and the first error of each command.
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapMessages.h"
#include "tests/mapedit/MapRowsFixture.h"

#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace {

// The Details page's side of a reference: known variables by upper-case name, element paths shown as
// "[anchor]path". It can be told to fail.
class ReferencePage : public CWnd {
public:
    ReferencePage() {
        MapMessage(WM_MAP_RESOLVEREFERENCE, [this](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<CMapRefRequest*>(lParam);
            asked.push_back(request.type + " " + std::to_string(request.documentId) + " " + request.name);
            if (fail)
                return LRESULT(FALSE);
            if (request.type == "P") {
                request.result = "[" + request.anchorPath + "]" + request.name;
            } else {
                const auto known = variables.find(request.name);
                if (known == variables.end())
                    request.error = "Undefined local variable";
                else
                    request.result = known->second;
            }
            return LRESULT(TRUE);
        });
    }
    std::map<std::string, std::string> variables{{"TOTAL", "Total"}, {"OUTFILE", "OutFile"}};
    std::vector<std::string> asked;
    bool fail = false;
};

class MapDisplayFormTest : public MapRowsTest {
protected:
    void SetUp() override {
        MapRowsTest::SetUp();
        for (CEDIObRow* row :
             {ReferenceRow(2, "P", 0, "\\ORDHDR\\\\"), ReferenceRow(3, "L", -1, "orderno"),
              ReferenceRow(4, "G", -1, "total"), ReferenceRow(5, "P", 0, "\\ST\\ST01"),
              ReferenceRow(6, "P", 0, "\\ST\\\\ST01\\\\"), ReferenceRow(7, "P", 0, "\\ST\\ST01\\\\"),
              ReferenceRow(8, "P", 0, "..\\ST01\\\\"), ReferenceRow(9, "P", 0, "this"),
              ReferenceRow(10, "P", 0, ".\\ITEMNO\\\\"), ReferenceRow(11, "P", 0, ""),
              ReferenceRow(12, "G", -1, "OUTFILE")})
            ASSERT_TRUE(m_doc.GetReferences().AddRow(row));
        m_root = Add(NodeRow(0, -1, 0, "R", ""));
        // An undefined element (no item, its reference names its path) holding a command.
        m_header = Add(NodeRow(1, 0, 10, "M", "R"));
        ASSERT_TRUE(WriteRowInteger(m_header->GetRow(), mapfield::nodeRefId, 2, FALSE));
        ASSERT_TRUE(m_root->InsertChild(m_header, 0));
    }

    CMapNode* Add(CEDIObRow* row) {
        CMapNode* node = nullptr;
        EXPECT_TRUE(m_doc.AddNode(row, node, nullptr));
        return node;
    }

    // A command under the parent with the stored text split over two rows; its display form or "FAILED".
    std::string Display(const std::string& stored, CMapNode* parent, std::string* error = nullptr) {
        CMapNode* command = Add(NodeRow(100 + m_next, parent->GetUniqueId(), 10, "C", "A"));
        // Command rows keep no trailing blanks, so the split falls after a character that is none.
        std::size_t half = stored.size() / 2;
        while (half > 0 && stored[half - 1] == ' ')
            --half;
        EXPECT_TRUE(command->InsertCommandSorted(
            CommandRow(m_next * 2, command->GetUniqueId(), 20, stored.substr(half))));
        EXPECT_TRUE(command->InsertCommandSorted(
            CommandRow(m_next * 2 + 1, command->GetUniqueId(), 10, stored.substr(0, half))));
        ++m_next;
        EXPECT_TRUE(parent->InsertChild(command, parent->GetChildCount()));
        if (!m_doc.ConvertToDisplayForm(command))
            return "FAILED";
        if (error)
            *error = command->GetErrorText();
        return command->GetText();
    }

    ReferencePage m_page;
    CMapDetailDoc m_doc{&m_page};
    CMapNode* m_root = nullptr;
    CMapNode* m_header = nullptr;
    int m_next = 1;
};

TEST_F(MapDisplayFormTest, ReferencesShowAsTheirNamesAndPathsOrKeepTheirStoredTextWithTheFirstError) {
    struct Case {
        const char* stored;
        bool belowRoot; // else below the undefined header element
        const char* display;
        const char* error;
    };
    const Case cases[] = {
        {"A = B", true, "A = B", ""},
        {"MapTo (\\7\\\\)", true, "MapTo ([]\\ST\\ST01\\\\)", ""},
        {"\\4\\\\ = \\4\\\\ + 1", true, "Total = Total + 1", ""},
        {"\\7x\\\\ = 1", true, "\\7x\\\\ = 1", "Invalid reference Id"},
        {"A = 1 \\", true, "A = 1 \\", "Reference Id terminator missing"},
        {"\\99\\\\ = 1", true, "\\99\\\\ = 1", "Named reference is missing"},
        {"\\11\\\\ = 1", true, "\\11\\\\ = 1", "Invalid reference Id"},
        {"\\3\\\\ = 1", true, "orderno = 1", "Undefined local variable"},
        {"MapTo (\\5\\\\)", true, "MapTo (\\ST\\ST01)", "Invalid path specified"},
        {"MapTo (\\6\\\\)", true, "MapTo (\\ST\\\\ST01\\\\)", "Invalid path specified"},
        {"MapTo (\\8\\\\)", true, "MapTo (..\\ST01\\\\)", "Invalid path specified"},
        {"MapTo (\\9\\\\)", true, "MapTo (this)", ""},
        {"MapTo (\\10\\\\)", false, "MapTo (.[\\ORDHDR\\\\]\\ITEMNO\\\\)", ""},
        {"MapTo (\\8\\\\)", false, "MapTo (..[]\\ST01\\\\)", ""},
        {"\\7x\\\\ = \\99\\\\", true, "\\7x\\\\ = \\99\\\\", "Invalid reference Id"},
        // Quoted literals are stored as typed: their backslashes are no references.
        {"\\12\\\\ = 'C:\\OUT\\ORD.TXT'", true, "OutFile = 'C:\\OUT\\ORD.TXT'", ""},
        {"A = \"\\5\\\\\" + \\4\\\\", true, "A = \"\\5\\\\\" + Total", ""},
        {"A = 'open \\4\\\\", true, "A = 'open \\4\\\\", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Display(c.stored, c.belowRoot ? m_root : m_header, &error), c.display) << c.stored;
        EXPECT_EQ(error, c.error) << c.stored;
    }
}

TEST_F(MapDisplayFormTest, TheRequestsCarryTheUpperCasedNameAndTheDocument) {
    Display("\\3\\\\ = \\7\\\\", m_root);
    EXPECT_EQ(m_page.asked, (std::vector<std::string>{"L -1 ORDERNO", "P 0 \\ST\\ST01\\\\"}));
}

TEST_F(MapDisplayFormTest, APageThatFailsFailsTheConversion) {
    m_page.fail = true;
    EXPECT_EQ(Display("\\4\\\\ = 1", m_root), "FAILED");
    // Without references the page is not asked.
    EXPECT_EQ(Display("A = 'C:\\X'", m_root), "A = 'C:\\X'");
}

// One long command full of references converts in time proportional to its length: the text before each
// reference is not copied again for the next one.
TEST_F(MapDisplayFormTest, ALongCommandWithManyReferencesConvertsInLinearTime) {
    std::string stored;
    std::string expected;
    while (stored.size() < 512 * 1024) {
        stored += "\\12\\\\ ";
        expected += "OutFile ";
    }
    stored += "= 1";
    expected += "= 1";
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_EQ(Display(stored, m_root, &error), expected);
    EXPECT_EQ(error, "");
    // Linear work takes milliseconds; copying the rest of the text per reference takes many seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(MapDisplayFormTest, NodePathsUseItemTextsAndReferencePaths) {
    CMapNode* field = Add(NodeRow(2, 1, 10, "S", "Z"));
    ASSERT_TRUE(m_header->InsertChild(field, 0));
    ASSERT_TRUE(field->BindItem(Item(3, 2, 6, 1, "ORDNO")));
    std::string path;
    ASSERT_TRUE(m_doc.BuildNodePath(field, path));
    EXPECT_EQ(path, "\\ORDHDR\\ORDNO\\\\");
    ASSERT_TRUE(m_doc.BuildNodePath(m_root, path));
    EXPECT_EQ(path, "\\\\");
    // An undefined element whose reference is unknown has no path.
    ASSERT_TRUE(WriteRowInteger(m_header->GetRow(), mapfield::nodeRefId, 99, FALSE));
    EXPECT_FALSE(m_doc.BuildNodePath(field, path));
}

} // namespace
