// MapGroupCheck: the records of a map's or control string's object group checked against each other before
// anything of them is written: control-string rows that chain from row 1 with lengths that fit their data,
// nodes that form one tree under the root node 0, and commands under nodes of the map.
#pragma once

#include "exchange/GroupCheck.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

class MapGroupCheck {
public:
    // Whether a control-string row's length can be checked against its data exactly (the fixed layout pads
    // the data to its column's width).
    MapGroupCheck(GroupValueReader read, bool dataLengthKnown);

    // Notes a record of the group; one that cannot be placed is refused.
    void Visit(int type, const std::string& line, GroupRefusal& refusal);
    // Checks the node tree and the chains of control-string rows once the whole group was read.
    void Finish(GroupRefusal& refusal);

    struct TreeRecord {
        long long id = 0;
        long long parent = 0;
        std::string line;
    };
    struct ControlRow {
        long long number = 0;
        long long bytes = 0;
        std::string continued;
        std::string line;
    };

private:
    GroupValueReader m_read;
    bool m_dataLengthKnown;
    std::vector<TreeRecord> m_nodes;
    std::vector<TreeRecord> m_commands;
    // The rows of each control string, by row kind, owner and string type.
    std::map<std::tuple<int, std::string, std::string>, std::vector<ControlRow>> m_controlStrings;
};
