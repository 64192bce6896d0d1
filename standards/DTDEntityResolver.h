// CDTDEntityResolver: the texts of the stored DTDs one load may read. The DTD being loaded comes from its
// own text rows; a DTD it names (by a system id such as C:\dtd\part.dtd, which names PART) from the text
// rows of that DTD in the same XML dictionary, never from a file or URL. A name the dictionary does not
// hold is reported (15991) and read as an empty text; rows that cannot be read give no text, which ends
// the load. Each text is read once per load.
#pragma once

#include "platform/base/Types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class CEDIObRow;

class CDTDEntityResolver {
public:
    // header: the row of the DTD being loaded; the resolver reads through it and keeps no row of it.
    explicit CDTDEntityResolver(CEDIObRow* header);
    ~CDTDEntityResolver();
    CDTDEntityResolver(const CDTDEntityResolver&) = delete;
    CDTDEntityResolver& operator=(const CDTDEntityResolver&) = delete;

    // The DTD name a system id stands for: no folder or drive, no extension, in capitals.
    static std::string DtdNameOf(const std::string& systemId);

    // The text of the DTD the system id names (the DTD's own name for the DTD being loaded).
    std::optional<std::string> TextOf(const std::string& systemId);

private:
    BOOL ReadOwnRows();
    std::optional<std::string> ReadOtherDtd(const std::string& name);

    CEDIObRow* m_pHeader;
    std::unique_ptr<CEDIObRow> m_pFirstRow; // the first text row of the DTD being loaded
    BOOL m_bOwnRowsOpen = FALSE;            // the header holds the object of its text rows
    std::optional<std::string> m_ownName;   // set once the own rows were read (empty without rows)
    std::map<std::string, std::string> m_cache;
};
