/*
 * Reads a format's hierarchy from the top down and builds the join rows and tables that show it.
 * For each level, Load first collects the elements that can have members, then reads their member
 * rows in groups, then hangs a table below each element and makes its rows the next level. The
 * member rows belong to the root's readers while the tables only point at them, so tables must be
 * freed before readers. BranchFor ties a row's member type to its relation, classes and editor,
 * for both loading and opening.
 */
#include "dataformat/ADFOverviewRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/RowsByName.h"
#include "dataformat/ADFOverviewLevels.h"
#include "editor/CreateKindOf.h"
#include "editor/CtlText.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"

#include <memory>
#include <new>
#include <span>
#include <unordered_map>

// The member tables and rows need DYNCREATE because the levels name them by runtime class and Load
// creates them from it.
IMPLEMENT_DYNAMIC(CADFOverviewTable, CEDIJoinTable)
IMPLEMENT_DYNCREATE(CADFHeaderMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNCREATE(CADFLoopMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNCREATE(CADFRecordMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNCREATE(CADFStructureMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNAMIC(CADFOverviewRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CADFHeaderOvrRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFHeaderMemberOvrDetRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFLoopMemberOvrDetRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFRecordMemberOvrDetRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFStructureMemberOvrDetRow, CADFOverviewRow)

namespace {
constexpr int kSection = 0;
constexpr int kTypeItem = 0;
constexpr int kNameItem = 1;
} // namespace

// The level is kept by reference, so it must outlive the row; the ones passed below are namespace
// constants.
CADFOverviewRow::CADFOverviewRow(const Level& level)
    : CEDIJoinRow(1, 2, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)), m_level(level) {}

CADFHeaderOvrRow::CADFHeaderOvrRow() : CADFOverviewRow(adf::kFormatLevel) {}
CADFHeaderMemberOvrDetRow::CADFHeaderMemberOvrDetRow() : CADFOverviewRow(adf::kLoopOrRecordLevel) {}
CADFLoopMemberOvrDetRow::CADFLoopMemberOvrDetRow() : CADFOverviewRow(adf::kLoopOrRecordLevel) {}
CADFRecordMemberOvrDetRow::CADFRecordMemberOvrDetRow() : CADFOverviewRow(adf::kStructureOrFieldLevel) {}
CADFStructureMemberOvrDetRow::CADFStructureMemberOvrDetRow() : CADFOverviewRow(adf::kStructureOrFieldLevel) {}

void CADFOverviewRow::Attach(CEDIObRow* row) {
    AttachSectionRow(kSection, row, FALSE, FALSE, FALSE);
    BindItem(kTypeItem, kSection, m_level.typeField, FALSE);
    BindItem(kNameItem, kSection, m_level.nameField, TRUE);
}

// A row without user data gives nullptr here, which is what marks a leaf.
CADFOverviewTable* CADFOverviewRow::GetMemberTable() const {
    return dynamic_cast<CADFOverviewTable*>(GetUserData());
}

const CADFOverviewRow::Branch* CADFOverviewRow::BranchFor(const CEDIObRow* row) const {
    const std::string type = CtlFieldText(row, m_level.typeField);
    for (const Branch& branch : m_level.branches) {
        // An unused branch also has a null member type, which would match every row below; the
        // missing table class tells it apart. The field branch has no table class either but is
        // kept for its editor.
        if (!branch.memberType && !branch.tableClass)
            continue; // an unused branch
        if (!branch.memberType || type == branch.memberType)
            return &branch;
    }
    return nullptr;
}

namespace {

// The member rows of one kind wanted from one dictionary for a level: the owners' names, each once, and
// the rows read for each owner in member order.
struct MemberRead {
    EDIObjectContext* context = nullptr;
    int kind = 0;
    int dictionaryField = 0;
    int ownerField = 0;
    std::span<const SortKey> sort;
    std::string dictionary;
    std::vector<std::string> owners;
    std::unordered_map<std::string, std::vector<CEDIObRow*>> rows;
};

// The names of the elements whose members were read, each linked to the entry of the element above it
// (-1 for the format): an element's path is the chain from its entry up.
struct PathEntry {
    std::string name;
    int above;
};

// A row of the level being loaded and the path entry of the element above it.
struct LevelRow {
    CADFOverviewRow* row;
    CEDIObRow* member;
    int above;
};

// A row of the level whose members are read, and its own path entry.
struct Expanding {
    CADFOverviewRow* row;
    const CADFOverviewRow::Branch* branch;
    // Points into the map of reads, which is sound because an unordered_map does not move its
    // elements when it grows.
    MemberRead* read;
    std::string owner;
    // An index and not a pointer, since the path vector reallocates as entries are added.
    int entry;
};

// Only the chain above the entry counts, not all names read so far, so a structure used in two
// records is expanded under both.
bool OnPath(const std::vector<PathEntry>& path, int entry, const std::string& name) {
    for (; entry >= 0; entry = path[std::size_t(entry)].above)
        if (path[std::size_t(entry)].name == name)
            return true;
    return false;
}

} // namespace

// Members are destroyed before the base class, so without this call the readers would free their
// rows while the tables still pointed at them.
CADFOverviewRow::~CADFOverviewRow() {
    Unload();
}

void CADFOverviewRow::Unload() {
    // The rows below point at the readers' rows: they go first.
    DeleteUserData();
    m_readers.clear();
}

// Any earlier hierarchy goes first, and the failure paths handled here unload again, so no
// half-built tree remains. The number of rounds follows the depth of the format, not the number of
// its elements.
BOOL CADFOverviewRow::Load(CEDIObRow* row) {
    Unload();
    try {
        Attach(row);
        std::vector<PathEntry> path;
        std::vector<LevelRow> level{{this, row, -1}};
        while (!level.empty()) {
            // The level's elements with members, grouped by the table and dictionary their members are in.
            std::unordered_map<std::string, MemberRead> reads;
            std::vector<Expanding> expanding;
            for (const auto& [overview, member, above] : level) {
                const Branch* branch = overview->BranchFor(member);
                if (!branch || branch->membersRelation < 0)
                    continue;
                const std::string name = CtlFieldText(member, overview->m_level.nameField);
                // Ends a circular definition: with S1 holding S2 and S2 holding S1, the second S1
                // finds its name two entries up and is not expanded. Without this the loop would
                // not end.
                if (OnPath(path, above, name))
                    continue;
                // The relation's first key pair is the dictionary and its second the owner's name:
                // parentField is read from this member row, childField names the field in the rows
                // to be read.
                const RelationDesc& link = member->GetObject()->GetRelation(branch->membersRelation);
                const std::string dictionary = CtlFieldText(member, link.keyMap[0].parentField);
                // The separator keeps number and name apart: without it, type 520 with dictionary
                // 1X and type 5201 with dictionary X would share a key.
                const std::string key = std::to_string(link.childType) + '\x1f' + dictionary;
                MemberRead& read = reads[key];
                // Empty only for a group just created, as its first owner is added a few lines
                // down.
                if (read.owners.empty()) {
                    read.context = member->GetObject()->GetContext();
                    read.kind = link.childType;
                    read.dictionaryField = link.keyMap[0].childField;
                    read.ownerField = link.keyMap[1].childField;
                    read.sort = link.sort;
                    read.dictionary = dictionary;
                }
                std::string owner = CtlFieldText(member, link.keyMap[1].parentField);
                // An element met several times in the level is asked for once, and its occurrences
                // share the rows read.
                if (read.rows.try_emplace(owner).second)
                    read.owners.push_back(owner);
                // Each occurrence still gets its own path entry, because the elements above it
                // differ.
                path.push_back({name, above});
                expanding.push_back({overview, branch, &read, std::move(owner), int(path.size()) - 1});
            }
            for (auto& entry : reads) {
                MemberRead& read = entry.second; // a reference the read's callback can capture
                const BOOL readAll = ReadRowsByName(
                    read.context, read.kind, {read.dictionaryField}, {read.dictionary}, read.ownerField,
                    read.owners, {}, m_readers,
                    [&read](CEDIObRow& member) {
                        const auto owner = read.rows.find(CtlFieldText(&member, read.ownerField));
                        if (owner != read.rows.end())
                            owner->second.push_back(&member);
                    },
                    read.sort);
                if (!readAll) {
                    Unload();
                    return FALSE;
                }
            }
            // The rows themselves live on in their tables; expanding still points at those that
            // get a table below.
            level.clear();
            for (const Expanding& element : expanding) {
                const std::vector<CEDIObRow*>& members = element.read->rows[element.owner];
                // An element without member rows gets no table and so stays a leaf.
                if (members.empty())
                    continue;
                std::unique_ptr<CADFOverviewTable> table =
                    CreateKindOf<CADFOverviewTable>(element.branch->tableClass);
                if (!table || !table->CreateRows(int(members.size()), element.branch->rowClass)) {
                    Unload();
                    return FALSE;
                }
                table->SetMemberObject(members.front()->GetObject());
                for (std::size_t i = 0; i < members.size(); ++i) {
                    // The cast relies on the level's row classes deriving from CADFOverviewRow.
                    auto* below = static_cast<CADFOverviewRow*>(table->GetRowAt(int(i)));
                    below->Attach(members[i]);
                    level.push_back({below, members[i], element.entry});
                }
                // The table is handed over only when its rows are attached; until then the
                // unique_ptr frees it on an early return.
                element.row->SetUserData(table.release());
            }
        }
        return TRUE;
    } catch (const CMemoryException&) {
    } catch (const std::bad_alloc&) {
    }
    // Reached only from the two memory handlers above, which fall through to here.
    Unload();
    return FALSE;
}

BOOL CADFOverviewRow::OpenEditor(CEDIObRow* row) {
    const Branch* branch = BranchFor(row);
    if (!branch || branch->editorKind < 0)
        return TRUE;
    auto document = std::make_unique<CEDIObManager>();
    // Keys and selection values must stand in the same order, dictionary first. For a record
    // member the value comes from kMemberNameField but selects on kRecordNameField, the name field
    // of the record's own kind.
    const std::vector<int> keys{adf::kDictionaryField, branch->editorNameField};
    const std::string dictionary = CtlFieldText(row, adf::kDictionaryField);
    const std::string name = CtlFieldText(row, adf::kMemberNameField);
    if (!document->Init(row->GetObject()->GetLogicalDB(), branch->editorKind, nullptr) ||
        !document->InitSelectionKeys(&keys, nullptr, TRUE) || !document->AddSelection({&dictionary, &name}) ||
        !document->OnOpenDocument(nullptr))
        return FALSE;
    // The editor window owns the document from here on.
    static_cast<void>(document.release());
    return TRUE;
}
