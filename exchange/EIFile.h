// CEIFile: an open export/import file: the record being built, the family character that heads the record
// codes written while it is open, the record types present, and the record formatter that belongs to it.
#pragma once

#include "exchange/EDIFile.h"

#include <memory>
#include <string>
#include <vector>

class CEIFormat;

// One record type present in the file.
struct CEIFileTypeItem {
    int objectType = 0;
    std::string typeName;
};

class CEIFile : public CEDIFile {
public:
    // With no formatter given the file makes the standard one.
    explicit CEIFile(std::unique_ptr<CEIFormat> format = nullptr);
    ~CEIFile() override;

    // The text after the last dot of the file name.
    std::string GetExtension() const;
    // The record being built: emptied, filled field by field, then written as one line.
    std::string& GetRecord() { return m_strRecord; }
    CEIFormat& GetFormat() { return *m_pFormat; }
    char GetFamilyChar() const { return m_cFamily; }
    void SetFamilyChar(char family) { m_cFamily = family; }
    std::vector<CEIFileTypeItem>& GetTypeItems() { return m_typeItems; }

private:
    std::unique_ptr<CEIFormat> m_pFormat;
    std::string m_strRecord;
    char m_cFamily = 0;
    std::vector<CEIFileTypeItem> m_typeItems;
};
