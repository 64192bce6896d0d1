// Writes trading partners, their send and receive usages, map rules and the change-stamp row straight into a
// system's tables, past every check of the client.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CDatabase;

class PartnerFixture {
public:
    struct Partner {
        std::string nickname;
        char type = 'E'; // E EDI, A application, B both
        std::string qualifier;
        std::string interchangeId;
        std::string account;
        std::string user;
    };
    struct SendUsage {
        std::string internalId;
        std::string map;
        std::string format;
        std::string receiver; // TPNICKNM
        std::string sender;   // APPLTPID
        char active = 'N';
        char indicator = 'T';
        std::string validationHex = "00"; // the VAL byte
    };
    struct ReceiveUsage {
        std::string sender; // TPNICKNM
        std::string map;
        std::string transaction;
        std::string routingKey;
        std::string routingFlag;
        std::string receiver; // APPLTPID
        char active = 'N';
        char indicator = 'T';
        std::string validationHex = "00";
    };
    struct Rule {
        std::string map;
        std::string process;
        std::string sender;   // SENDTPID
        std::string receiver; // RECVTPID
        char active = 'N';
        char indicator = 'T';
        std::string dictionary = "D1";
        std::string document = "850";
        std::string syntax = "edi";
    };
    // A partner whose TPTYPE is stored as given, or NULL.
    struct TypedPartner {
        std::string nickname;
        std::optional<std::string> type;
    };
    // A system of partners "P00001" ... whose usages and map rules name them as sending partner, all received
    // by the application partner "APP"; the first partner is named by `namingFirst` of them (two fifths send
    // usages, two fifths receive usages, a fifth map rules), the others share the rest in turn.
    struct Size {
        int partners;
        int usages; // send and receive usages, half each
        int namingFirst;
    };
    static constexpr Size kTestSize{20, 200, 50};
    static constexpr Size kBenchmarkSize{5000, 100000, 1000};
    static std::string PartnerName(int number);

    // The qualifier goes in front of every table name ("QUAL.TABLE"); empty for none. Binary literals are
    // written the way the driver reads them.
    PartnerFixture(CDatabase& db, std::string qualifier, bool postgres);

    void WritePartners(const std::vector<Partner>& partners);
    void WriteSendUsages(const std::vector<SendUsage>& usages);
    void WriteReceiveUsages(const std::vector<ReceiveUsage>& usages);
    void WriteRules(const std::vector<Rule>& rules);
    void WriteTypedPartners(const std::vector<TypedPartner>& partners);
    // The partners, usages and rules of the size.
    void WriteSized(const Size& size);
    // The system table's "G" row with the text.
    void WriteStampRow(const std::string& text);

private:
    std::string Table(const char* name) const;
    std::string Bytes(const std::string& hex) const;

    CDatabase& m_db;
    std::string m_qualifier;
    bool m_postgres;
};
