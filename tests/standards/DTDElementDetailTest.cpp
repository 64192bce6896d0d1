// A DTD stored as text rows loads into the tree a map side shows: one shared element per declaration,
// choice and nested sequence groups numbered per element, leaves for #PCDATA and ANY, attribute lists,
// numbered copies for repeated uses. Hostile stored texts end in a message, never in a crash, a hang, a
// file opened or a connection made. The tree shows in the standards' tree control.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/Element.h"
#include "editor/DocDefPane.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "standards/DTDElementDetail.h"
#include "standards/DtdTextRows.h"
#include "standards/StdTxDocDetCtl.h"
#include "standards/XmlDtdKinds.h"
#include "tests/editor/ControlIdView.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/standards/StandardsDbFixture.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// The use's class without its family's prefix and suffix: One, ZeroOrMore, RequiredAttribute...
std::string UseKind(const CElementChild& use) {
    std::string name = use.GetRuntimeClass()->m_lpszClassName;
    name.erase(0, std::string("CDTD").size());
    for (const char* suffix : {"ElementChild", "Child"})
        if (name.size() > std::strlen(suffix) && name.ends_with(suffix)) {
            name.erase(name.size() - std::strlen(suffix));
            break;
        }
    return name;
}

// One line per use, indented by depth: the element's label ("2 a") and the use's kind. An element already
// on the path is shown once more and not entered again.
void Dump(const CElement& element, int depth, std::vector<const CElement*>& path, std::vector<std::string>& lines) {
    for (int i = 0; i < element.GetChildCount(); ++i) {
        const CElementChild& use = *element.GetChild(i);
        std::string label, name;
        ASSERT_TRUE(use.GetElementDisplayText(label, name));
        const bool recursive = std::find(path.begin(), path.end(), use.GetElement()) != path.end();
        lines.push_back(std::string(std::size_t(depth) * 2, ' ') + label + " " + UseKind(use) +
                        (recursive ? " (again)" : ""));
        if (!recursive) {
            path.push_back(use.GetElement());
            Dump(*use.GetElement(), depth + 1, path, lines);
            path.pop_back();
        }
    }
}

class DTDElementDetailTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Execute("INSERT INTO " + Qualified("EDIXMLDICT") + " (DICT, DESCRIPT) VALUES ('XD', '')");
    }

    // Stores a DTD with its root element, in text rows as the import cuts them.
    void Store(const std::string& name, const std::string& root, const std::string& text) {
        Execute("INSERT INTO " + Qualified("EDIDTDHDR") + " (DICT, NAME, ROOTELEM) VALUES ('XD', " +
                Quoted(name) + ", " + Quoted(root) + ")");
        int seqno = 0;
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end + 1;
            for (const dtdtext::RowPart& row : dtdtext::SplitLine(std::string_view(text).substr(start, end - start)))
                Execute("INSERT INTO " + Qualified("EDIDTD") + " (NAME, DICT, SEQNO, DATA, CONT) VALUES (" +
                        Quoted(name) + ", 'XD', " + std::to_string(++seqno) + ", " +
                        Quoted(std::string(row.data)) + ", '" + (row.continued ? "1" : "") + "')");
            start = end;
        }
    }

    BOOL Load(const std::string& name, CDTDElementDetail& detail) {
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        const std::string dictionary = "XD";
        if (!manager.Init(m_system.get(), dtdkind::kDtd, nullptr) ||
            !manager.InitSelectionKeys(nullptr, nullptr, FALSE) || !manager.AddSelection({&dictionary, &name}) ||
            !manager.LoadFirst(FALSE)) {
            ADD_FAILURE() << "no DTD " << name;
            return FALSE;
        }
        CEDIObRow* header = nullptr;
        if (!manager.GetObject()->ReadFirstRow(header, FALSE, FALSE) || !header) {
            ADD_FAILURE() << "no header row " << name;
            return FALSE;
        }
        detail.InitLabels(nullptr, dictionary, name, 0);
        return detail.Load(header);
    }

    // The message ids reported since the last call, each once (a report may show a box and log a row).
    std::vector<UINT> Reported() {
        std::vector<UINT> ids;
        for (UINT id : TakeMessages())
            if (id != 0 && (ids.empty() || ids.back() != id))
                ids.push_back(id);
        return ids;
    }

    std::vector<std::string> Tree(const std::string& name) {
        CDTDElementDetail detail;
        if (!Load(name, detail)) {
            ADD_FAILURE() << "not loaded: " << m_messages->AllTexts();
            return {};
        }
        std::vector<std::string> lines;
        std::vector<const CElement*> path;
        Dump(*detail.GetRootElement(), 0, path, lines);
        return lines;
    }
};

TEST_P(DTDElementDetailTest, ContentModelsBuildTheirTrees) {
    const struct {
        const char* name;
        const char* root;
        std::string dtd;
        std::vector<std::string> tree;
    } cases[] = {
        {"REPEAT", "E", "<!ELEMENT E (a, b, a)>\n<!ELEMENT a (c)>\n<!ELEMENT b EMPTY>\n<!ELEMENT c EMPTY>\n",
         {"1 E One", "  1 a One", "    1 c One", "  1 b One", "  2 a One", "    1 c One"}},
        {"CHOICE", "E", "<!ELEMENT E (a | b | c)>\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n<!ELEMENT c EMPTY>\n",
         {"1 E One", "  1 E.CH00001 One", "    1 a One", "    1 b One", "    1 c One"}},
        // The dissolved sequence still takes number 1.
        {"SEQUENCE", "E", "<!ELEMENT E ((a | b), c)>\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n<!ELEMENT c EMPTY>\n",
         {"1 E One", "  1 E.CH00002 One", "    1 a One", "    1 b One", "  1 c One"}},
        {"STARRED", "E", "<!ELEMENT E (a, b)*>\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n",
         {"1 E One", "  1 E.SQ00001 ZeroOrMore", "    1 a One", "    1 b One"}},
        {"OCCURS", "E", "<!ELEMENT E (a?, b+, c*)>\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n<!ELEMENT c EMPTY>\n",
         {"1 E One", "  1 a Optional", "  1 b OneOrMore", "  1 c ZeroOrMore"}},
        {"MIXED", "E", "<!ELEMENT E (#PCDATA | a)*>\n<!ELEMENT a (#PCDATA)>\n",
         {"1 E One", "  1 E.CH00001 ZeroOrMore", "    1 E.PCDATA One", "    1 a One", "      1 a.PCDATA One"}},
        {"ANYEMPTY", "E", "<!ELEMENT E (a, b)>\n<!ELEMENT a ANY>\n<!ELEMENT b EMPTY>\n",
         {"1 E One", "  1 a One", "    1 a.ANY One", "  1 b One"}},
        {"RECURSE", "E", "<!ELEMENT E (E | a)*>\n<!ELEMENT a (E?)>\n",
         {"1 E One", "  1 E.CH00001 ZeroOrMore", "    1 E One (again)", "    1 a One", "      1 E Optional (again)"}},
        // Attributes in declaration order; the attribute E draws on the counter of the element E first.
        {"ATTRS", "E",
         "<!ELEMENT E (a | b)>\n<!ATTLIST E E CDATA #IMPLIED z CDATA #REQUIRED y CDATA #FIXED \"1\" "
         "x CDATA \"2\">\n<!ELEMENT a EMPTY>\n<!ELEMENT b EMPTY>\n",
         {"1 E One", "  1 E.ATTLIST One", "    1 E ImpliedAttribute", "    1 z RequiredAttribute",
          "    1 y FixedAttribute", "    1 x DefaultAttribute", "  1 E.CH00002 One", "    1 a One", "    1 b One"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.name, c.root, c.dtd);
        EXPECT_EQ(Tree(c.name), c.tree);
    }
}

TEST_P(DTDElementDetailTest, ProblemsAreReportedAndOnlyFatalOnesStopTheLoad) {
    const struct {
        const char* name;
        std::string dtd;
        BOOL loaded;
        std::vector<UINT> messages;
    } cases[] = {
        {"UNDECLARED", "<!ELEMENT other EMPTY>\n", FALSE, {15408}},
        // An attribute declared twice draws a warning.
        {"WARNED", "<!ELEMENT E EMPTY>\n<!ATTLIST E x CDATA #IMPLIED>\n<!ATTLIST E x CDATA #IMPLIED>\n", TRUE,
         {10512}},
        {"BROKEN", "<!ELEMENT E (a,>\n", FALSE, {10512}},
        {"NOTEXT", "", FALSE, {15991, 15408}},
        // A DTD it names that the dictionary does not hold is read as empty.
        {"MISSING", "<!ENTITY % p SYSTEM \"C:\\dtd\\nowhere.dtd\">\n%p;\n<!ELEMENT E EMPTY>\n", TRUE, {15991}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.name, "E", c.dtd);
        TakeMessages();
        CDTDElementDetail detail;
        EXPECT_EQ(Load(c.name, detail), c.loaded);
        EXPECT_EQ(Reported(), c.messages) << m_messages->AllTexts();
        EXPECT_EQ(detail.GetRootElement() != nullptr, c.loaded != FALSE);
    }
}

TEST_P(DTDElementDetailTest, OtherDtdsOfTheDictionaryAreReadByName) {
    Store("PART", "", "<!ELEMENT part EMPTY>\n");
    Store("ORDER", "order", "<!ENTITY % p SYSTEM \"C:\\dtd\\part.dtd\">\n%p;\n<!ELEMENT order (part)>\n");
    EXPECT_EQ(Tree("ORDER"), (std::vector<std::string>{"1 order One", "  1 part One"}));
    // DTDs that name each other end.
    Store("PING", "ping", "<!ENTITY % p SYSTEM \"pong.dtd\">\n%p;\n<!ELEMENT ping EMPTY>\n");
    Store("PONG", "", "<!ENTITY % p SYSTEM \"ping.dtd\">\n%p;\n");
    CDTDElementDetail detail;
    Load("PING", detail);
}

TEST_P(DTDElementDetailTest, HostileStoredTextsOpenNothingAndFailFast) {
    // A listener on the loopback and a file that declares the root: neither may be reached.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
    ASSERT_EQ(0, ::listen(listener, 4));
    ASSERT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length));
    const std::string port = std::to_string(ntohs(address.sin_port));
    const std::string sentinel = testing::TempDir() + "sentinel.dtd";
    std::ofstream(sentinel) << "<!ELEMENT E EMPTY>\n";

    std::string bomb = "<!ENTITY % b0 \"x\">\n";
    for (int i = 1; i <= 30; ++i)
        bomb += "<!ENTITY % b" + std::to_string(i) + " \"" + std::string("&#37;b") + std::to_string(i - 1) + ";" +
                "&#37;b" + std::to_string(i - 1) + ";\">\n";
    bomb += "<!ENTITY big \"%b30;\">\n<!ELEMENT E EMPTY>\n";
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<!ELEMENT e" + std::to_string(i) + " (e" + std::to_string(i + 1) + ")> ";
    deep += "<!ELEMENT e5000 EMPTY>\n";
    std::string nested = "<!ELEMENT e0 " + std::string(3000, '(') + "a" + std::string(3000, ')') + ">\n";
    const struct {
        const char* name;
        const char* root;
        std::string dtd;
        BOOL loaded;
    } cases[] = {
        {"WEB", "E", "<!ENTITY % w SYSTEM \"http://127.0.0.1:" + port + "/e.dtd\">\n%w;\n", FALSE},
        {"DISK", "E", "<!ENTITY % f SYSTEM \"file://" + sentinel + "\">\n%f;\n", FALSE},
        {"BOMB", "E", bomb, FALSE},
        {"DEEP", "e0", deep, FALSE},
        {"NESTED", "e0", nested + "<!ELEMENT a EMPTY>\n", TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.name, c.root, c.dtd);
        CDTDElementDetail detail;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Load(c.name, detail), c.loaded) << m_messages->AllTexts();
        EXPECT_LT(std::chrono::steady_clock::now() - start, testenv::TimeLimit(std::chrono::seconds(5)));
    }
    EXPECT_LT(::accept(listener, nullptr, nullptr), 0);
    ::close(listener);
}

TEST_P(DTDElementDetailTest, LongGroupsAndManyRepeatsLoad) {
    std::string members, declarations;
    for (int i = 0; i < 20000; ++i) {
        members += (i ? " | m" : "m") + std::to_string(i);
        declarations += "<!ELEMENT m" + std::to_string(i) + " EMPTY> ";
    }
    // Each x after the first is a numbered copy: found through the parent's names, not by a scan.
    std::string repeats = "<!ELEMENT r (x";
    for (int i = 1; i < 20000; ++i)
        repeats += ", x";
    Store("LONG", "E", "<!ELEMENT E ((" + members + "), r)>\n" + repeats + ")>\n<!ELEMENT x EMPTY>\n" +
                          declarations + "\n");
    CDTDElementDetail detail;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Load("LONG", detail)) << m_messages->AllTexts();
    EXPECT_LT(std::chrono::steady_clock::now() - start, testenv::TimeLimit(std::chrono::seconds(10)));
    const CElement& root = *detail.GetRootElement()->GetChild(0)->GetElement();
    ASSERT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.GetChild(0)->GetElement()->GetChildCount(), 20000);
    const CElement& r = *root.GetChild(1)->GetElement();
    ASSERT_EQ(r.GetChildCount(), 20000);
    std::string label, name;
    ASSERT_TRUE(r.GetChild(19999)->GetElementDisplayText(label, name));
    EXPECT_EQ(label, "20000 x");
}

TEST_P(DTDElementDetailTest, RootsOfHugeGroupsLoad) {
    // The parser's check of a root's content compiled the whole model recursively: 50,000 members ran it
    // out of stack.
    int stored = 0;
    for (const int members : {50000, 200000}) {
        for (const char* separator : {", ", " | "}) {
            SCOPED_TRACE(std::to_string(members) + " members separated by '" + separator + "'");
            std::string group = "(m";
            for (int i = 1; i < members; ++i)
                group += std::string(separator) + "m";
            const std::string name = "HUGE" + std::to_string(++stored);
            Store(name, "r", "<!ELEMENT r " + group + ")>\n<!ELEMENT m EMPTY>\n");
            CDTDElementDetail detail;
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(Load(name, detail)) << m_messages->AllTexts();
            EXPECT_LT(std::chrono::steady_clock::now() - start, testenv::TimeLimit(std::chrono::seconds(20)));
            // A top sequence is dissolved into the element; a choice stays a group of its own.
            const CElement& r = *detail.GetRootElement()->GetChild(0)->GetElement();
            const bool choice = separator[1] == '|';
            EXPECT_EQ((choice ? *r.GetChild(0)->GetElement() : r).GetChildCount(), members);
        }
    }
}

// Every item of a tree, depth first, as "text|image", indented by depth, every item opened but those whose
// next level is built only when the user opens them: their placeholder shows instead.
std::vector<std::string> Items(CTreeCtrl& tree, HTREEITEM parent, int depth = 0) {
    std::vector<std::string> items;
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item)) {
        int image = -1;
        int selected = -1;
        tree.GetItemImage(item, image, selected);
        items.push_back(std::string(std::size_t(depth) * 2, ' ') + tree.GetItemText(item) + "|" +
                        std::to_string(image));
        const HTREEITEM first = tree.GetChildItem(item);
        if (first && tree.GetItemText(first) == CDocDefTreeCtl::kRecursionPlaceholder) {
            items.push_back(std::string(std::size_t(depth + 1) * 2, ' ') + tree.GetItemText(first));
            continue;
        }
        tree.Expand(item, TVE_EXPAND);
        for (const std::string& below : Items(tree, item, depth + 1))
            items.push_back(below);
    }
    return items;
}

// A stored DTD in the tree control a map side shows it with: elements and groups with the composite
// pictures (a second card where they repeat), text leaves and attributes with the field pictures, a
// recursive element left to open one level at a time; in a map editor the root stays while elements move.
TEST_P(DTDElementDetailTest, ADtdShowsInItsTreeControlWithTheStandardsPictures) {
    InstallClientImages();
    Store("ORDER", "order",
          "<!ELEMENT order (head, line+, note?)>\n<!ATTLIST order id CDATA #REQUIRED>\n"
          "<!ELEMENT head (#PCDATA)>\n<!ELEMENT line (item | part)*>\n<!ELEMENT item (#PCDATA)>\n"
          "<!ELEMENT part (part*, item)>\n<!ELEMENT note ANY>\n");
    CDTDElementDetail detail;
    ASSERT_TRUE(Load("ORDER", detail)) << m_messages->AllTexts();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "map", WS_POPUP | WS_VISIBLE, CRect{0, 0, 460, 520}, nullptr));
    auto* pane = new CDocDefPane; // deletes itself with its window
    ASSERT_TRUE(pane->Create(nullptr, &parent, nullptr, 100));
    pane->MoveWindow(0, 0, 460, 520);
    auto made = std::unique_ptr<CObject>(CRuntimeClass::CreateObject("CStdTxDocDetCtl"));
    auto tree = std::unique_ptr<CDocDefTreeCtl>(dynamic_cast<CDocDefTreeCtl*>(made.release()));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->Create(pane, nullptr, "XD", "ORDER"));
    ASSERT_TRUE(tree->Load("Source: ", &detail));
    CDocDefTreeCtl& shown = *tree;
    ASSERT_TRUE(pane->InsertTree(-1, 0, detail.GetTypeName(), "XD", "ORDER", std::move(tree)));
    const std::vector<std::string> items = Items(shown, nullptr);
    shown.FitToItems();
    ui::ProcessPendingEvents();
    guitest::Screenshot(parent, "xmldtd_docdef_tree");
    EXPECT_EQ(items, (std::vector<std::string>{"Source: DTD\\XD\\ORDER|5",
                                               "  order [(head,line+,note?)]|5",
                                               "    order.ATTLIST|5",
                                               "      id|0",
                                               "    head [(#PCDATA)]|5",
                                               "      head.PCDATA [PCDATA]|0",
                                               "    line [(item|part)*]|7",
                                               "      line.CH00001|7",
                                               "        item [(#PCDATA)]|5",
                                               "          item.PCDATA [PCDATA]|0",
                                               "        part [(part*,item)]|5",
                                               "          part [(part*,item)]|7",
                                               "            Recursive dummy node",
                                               "          item [(#PCDATA)]|5",
                                               "            item.PCDATA [PCDATA]|0",
                                               "    note [ANY]|5",
                                               "      note.ANY [ANY]|0"}));
    EXPECT_EQ(Reported(), std::vector<UINT>{});

    // In a map editor the DTD's root (and a standard's table) stays put; its elements may be dragged.
    CEDIObManager map;
    map.m_bAutoDelete = FALSE;
    ASSERT_TRUE(map.Init(m_system.get(), CDocDefTreeCtl::kMapObjectType, nullptr));
    CEDIObManager other;
    other.m_bAutoDelete = FALSE;
    ASSERT_TRUE(other.Init(m_system.get(), dtdkind::kDtd, nullptr));
    CElement table;
    table.SetTypeAndLabel(etTable, 0);
    CElement* root = detail.GetRootElement();
    CElementNode orderNode(root->GetChild(0));
    for (CEDIObManager* document : {&map, &other}) {
        SCOPED_TRACE(document == &map ? "map editor" : "DTD editor");
        auto view = std::make_unique<docdeftest::ControlIdView>();
        ASSERT_TRUE(view->CreateEx(0, "view", WS_CHILD, CRect{0, 0, 10, 10}, &parent));
        document->AddView(view.get());
        CStdTxDocDetCtl tree;
        ASSERT_TRUE(tree.Create(pane, view.get(), "XD", "ORDER"));
        tree.SetMode(1);
        EXPECT_EQ(tree.CanDrag(nullptr, root), document != &map);
        EXPECT_EQ(tree.CanDrag(nullptr, &table), document != &map);
        EXPECT_TRUE(tree.CanDrag(&orderNode, orderNode.GetChild()->GetElement()));
        document->RemoveView(view.get());
        tree.DestroyWindow();
        view->DestroyWindow();
    }
    parent.DestroyWindow();
    ui::ProcessPendingEvents();
}

} // namespace

STANDARDS_DB_TEST_SUITE(DTDElementDetailTest);
