// The choices of a map rule shared by its General page and its copy dialog: the data transformation maps
// (never a "$" work map; the usages' General pages list their maps the same way), what choosing one fills
// into the rule (syntax, document and dictionary of the map's base document), and the trading-partner
// nicknames of both sides.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCtlComboBox;
class CEDIObject;
class CEDIObRow;

class CRuleMapList {
public:
    // Whether the translator's work maps ("$" names) are offered: a receive usage may run one.
    enum class WorkMaps { Dropped, Offered };

    explicit CRuleMapList(WorkMaps workMaps = WorkMaps::Dropped);
    ~CRuleMapList();
    CRuleMapList(const CRuleMapList&) = delete;
    CRuleMapList& operator=(const CRuleMapList&) = delete;

    // Reads the maps of the owner's relation 0 (a map rule's or a usage's) and fills the list with their
    // names (emptied first). FALSE when the rows cannot be read (the list is left as it was) or the list
    // cannot be filled.
    BOOL Load(CEDIObRow* rule, CCtlComboBox& combo);
    // The map row of the name; nullptr when it is not listed.
    CEDIObRow* Find(const std::string& name) const;
    void Release();

private:
    WorkMaps m_workMaps;
    std::unique_ptr<CEDIObject> m_pMaps;
    std::vector<CEDIObRow*> m_rows; // owned by m_pMaps
    // The rows by name, the first of a name, made at the first Find after a load: a choice in a list of
    // thousands of maps would otherwise format every name before it.
    mutable std::unordered_map<std::string, CEDIObRow*> m_byName;
};

enum class MapBaseFill { Filled, NoBase, Failed };

// The base document of the map into the rule, each value validated: SYNTAX "adf" for a data format base,
// "edi" for an EDI one, else "xml"; DOCID; DICTID. NoBase (the rule unchanged) when the map has no base
// document; Failed when the base cannot be read or a value is refused.
MapBaseFill FillRuleFromMapBase(CEDIObRow* map, CEDIObRow* rule);

// The nicknames of every partner of the system into both lists (each emptied first).
BOOL FillRulePartnerLists(CEDIObRow* rule, CCtlComboBox& receiving, CCtlComboBox& sending);
