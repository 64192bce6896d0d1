/*
 * Writes trading partners, their send and receive usages and their rules as literal rows, either
 * from lists given by a test or as a generated data set of a chosen size. Each writer formats its
 * rows in the order of its column list and passes them to InsertRows under the qualified table
 * name. WriteSized builds such lists itself and arranges that a chosen number of rows name the
 * first partner. Binary values are the one place where the SQL depends on the database.
 */
#include "tests/support/PartnerFixture.h"

#include "tests/support/FixtureRows.h"

#include <algorithm>
#include <cstdio>

namespace {
// The column lists and the tuples in the writers match by position only, so change both together.
constexpr const char* kPartnerColumns =
    "TPNICKN, DESCRIPT, TPTYPE, INTQUAL, INTID, ACCTID, USERID, LOGENV, FNCGRP, SEGMENTED, TPGENRCV";
constexpr const char* kSendColumns = "INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, ACTIVE, TESTIND, VAL";
constexpr const char* kReceiveColumns =
    "TPNICKNM, TPTID, TRNID, APSNDRCV, SNDRCVFL, APPLTPID, ACTIVE, TESTIND, VAL";

constexpr const char* kRuleColumns =
    "MAPID, PROCESS, SENDTPID, RECVTPID, ACTIVE, USGIND, DICTID, DOCID, SYNTAX";

// Goes through SqlText so that even a quote character gives a valid literal.
std::string Flag(char c) {
    return SqlText(std::string(1, c));
}
} // namespace

PartnerFixture::PartnerFixture(CDatabase& db, std::string qualifier, bool postgres)
    : m_db(db), m_qualifier(std::move(qualifier)), m_postgres(postgres) {}

std::string PartnerFixture::Table(const char* name) const {
    return m_qualifier.empty() ? std::string(name) : m_qualifier + "." + name;
}

// The digits are placed in the statement as they are, so they must be plain hex of even length.
// For "0AFF" the result is decode('0AFF', 'hex') on PostgreSQL and X'0AFF' elsewhere.
std::string PartnerFixture::Bytes(const std::string& hex) const {
    return m_postgres ? "decode('" + hex + "', 'hex')" : "X'" + hex + "'";
}

void PartnerFixture::WritePartners(const std::vector<Partner>& partners) {
    std::vector<std::string> rows;
    rows.reserve(partners.size());
    for (const Partner& p : partners)
        rows.push_back("(" + SqlText(p.nickname) + ", 'Partner', " + Flag(p.type) + ", " +
                       SqlText(p.qualifier) + ", " + SqlText(p.interchangeId) + ", " + SqlText(p.account) +
                       ", " + SqlText(p.user) + ", 'N', 'Y', 'N', 'N')");
    InsertRows(m_db, Table("EDIPSTP"), kPartnerColumns, rows);
}

// TPNICKNM takes the receiver and APPLTPID the sender here. WriteReceiveUsages fills the same two
// columns the other way round, so the tuples cannot be shared.
void PartnerFixture::WriteSendUsages(const std::vector<SendUsage>& usages) {
    std::vector<std::string> rows;
    rows.reserve(usages.size());
    for (const SendUsage& u : usages)
        rows.push_back("(" + SqlText(u.internalId) + ", " + SqlText(u.map) + ", " + SqlText(u.format) + ", " +
                       SqlText(u.receiver) + ", " + SqlText(u.sender) + ", " + Flag(u.active) + ", " +
                       Flag(u.indicator) + ", " + Bytes(u.validationHex) + ")");
    InsertRows(m_db, Table("EDITPST"), kSendColumns, rows);
}

void PartnerFixture::WriteReceiveUsages(const std::vector<ReceiveUsage>& usages) {
    std::vector<std::string> rows;
    rows.reserve(usages.size());
    for (const ReceiveUsage& u : usages)
        rows.push_back("(" + SqlText(u.sender) + ", " + SqlText(u.map) + ", " + SqlText(u.transaction) +
                       ", " + SqlText(u.routingKey) + ", " + SqlText(u.routingFlag) + ", " +
                       SqlText(u.receiver) + ", " + Flag(u.active) + ", " + Flag(u.indicator) + ", " +
                       Bytes(u.validationHex) + ")");
    InsertRows(m_db, Table("EDITPRT"), kReceiveColumns, rows);
}

void PartnerFixture::WriteRules(const std::vector<Rule>& rules) {
    std::vector<std::string> rows;
    rows.reserve(rules.size());
    for (const Rule& r : rules)
        rows.push_back("(" + SqlText(r.map) + ", " + SqlText(r.process) + ", " + SqlText(r.sender) + ", " +
                       SqlText(r.receiver) + ", " + Flag(r.active) + ", " + Flag(r.indicator) + ", " +
                       SqlText(r.dictionary) + ", " + SqlText(r.document) + ", " + SqlText(r.syntax) + ")");
    InsertRows(m_db, Table("EDIRULE"), kRuleColumns, rows);
}

// A partner without a type is stored with NULL, which differs from an empty text. Columns not
// listed are left to the table's defaults.
void PartnerFixture::WriteTypedPartners(const std::vector<TypedPartner>& partners) {
    std::vector<std::string> rows;
    rows.reserve(partners.size());
    for (const TypedPartner& p : partners)
        rows.push_back("(" + SqlText(p.nickname) + ", " + (p.type ? SqlText(*p.type) : std::string("NULL")) +
                       ")");
    InsertRows(m_db, Table("EDIPSTP"), "TPNICKN, TPTYPE", rows);
}

void PartnerFixture::WriteStampRow(const std::string& text) {
    InsertRows(m_db, Table("EDIPSVL"), "SYSKEY, SYSDATA", {"('G', " + SqlText(text) + ")"});
}

// Five digits are the minimum width: 42 gives P00042.
std::string PartnerFixture::PartnerName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "P%05d", number);
    return name;
}

void PartnerFixture::WriteSized(const Size& size) {
    // APP comes first because every generated usage and rule names it as the other side.
    std::vector<Partner> partners{{"APP", 'A'}};
    for (int p = 1; p <= size.partners; ++p)
        partners.push_back({PartnerName(p), 'E', "ZZ", PartnerName(p)});
    WritePartners(partners);
    // Row i names the first partner while i is below its share of the kind, then the others in turn.
    const auto named = [&](int i, int firstShare) {
        // Past the share the result is never partner 1: with 4 partners, 2 + i % 3 runs through 2,
        // 3 and 4. The max keeps the divisor from being zero when there is a single partner.
        return PartnerName(i < firstShare ? 1 : 2 + i % std::max(1, size.partners - 1));
    };
    // The leading letter keeps the map names of send usages (S), receive usages (R) and rules (M)
    // apart.
    const auto map = [](char kind, int i) {
        char name[16];
        std::snprintf(name, sizeof name, "%c%07d", kind, i);
        return std::string(name);
    };
    // Two fifths, rounded down, go to each kind of usage and the rules take the rest, so the parts
    // add up despite rounding: 7 splits into 2, 2 and 3. The total is reached only if usages / 2
    // is at least this share.
    const int usageShare = size.namingFirst * 2 / 5;
    std::vector<SendUsage> send;
    std::vector<ReceiveUsage> receive;
    // Each pass adds one usage of both kinds, so an odd count loses one: 5 gives two of each.
    for (int i = 0; i < size.usages / 2; ++i) {
        send.push_back({"ID", map('S', i), "F1", named(i, usageShare), "APP"});
        receive.push_back({named(i, usageShare), map('R', i), "850", "", "", "APP"});
    }
    WriteSendUsages(send);
    WriteReceiveUsages(receive);
    std::vector<std::string> rules;
    const int ruleShare = size.namingFirst - 2 * usageShare;
    // The larger count wins so that the rules' share is written in full even when there are few
    // usages: with 100 usages and a share of 20, 20 rules are written instead of 5.
    for (int i = 0; i < std::max(ruleShare, size.usages / 20); ++i)
        rules.push_back("('D', 'X', " + SqlText(map('M', i)) + ", 'P', " + SqlText(named(i, ruleShare)) +
                        ", 'APP')");
    InsertRows(m_db, Table("EDIRULE"), "DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID", rules);
}
