#include "tests/support/PartnerFixture.h"

#include "tests/support/FixtureRows.h"

namespace {
constexpr const char* kPartnerColumns =
    "TPNICKN, DESCRIPT, TPTYPE, INTQUAL, INTID, ACCTID, USERID, LOGENV, FNCGRP, SEGMENTED, TPGENRCV";
constexpr const char* kSendColumns = "INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, ACTIVE, TESTIND, VAL";
constexpr const char* kReceiveColumns =
    "TPNICKNM, TPTID, TRNID, APSNDRCV, SNDRCVFL, APPLTPID, ACTIVE, TESTIND, VAL";

std::string Flag(char c) {
    return SqlText(std::string(1, c));
}
} // namespace

PartnerFixture::PartnerFixture(CDatabase& db, std::string qualifier, bool postgres)
    : m_db(db), m_qualifier(std::move(qualifier)), m_postgres(postgres) {}

std::string PartnerFixture::Table(const char* name) const {
    return m_qualifier.empty() ? std::string(name) : m_qualifier + "." + name;
}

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

void PartnerFixture::WriteStampRow(const std::string& text) {
    InsertRows(m_db, Table("EDIPSVL"), "SYSKEY, SYSDATA", {"('G', " + SqlText(text) + ")"});
}
