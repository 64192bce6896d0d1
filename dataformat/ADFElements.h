// The elements of a data format's document definition and the use of a member inside a format. Each kind
// shows its name behind a one-letter prefix ("L ", "R ", "S ", "F "; the format root shows its name alone);
// formats, loops and records also keep the record-ID info name of their own row, a record its record ID,
// and a format member its area. The type code and label are given by whoever makes the element.
#pragma once

#include "core/Element.h"

#include <string>

class CADFHdrElement : public CElement {
    DECLARE_DYNCREATE(CADFHdrElement)

public:
    // Retry convention: FALSE when the user gave up after a memory error (the earlier value stays).
    BOOL SetRecordIdInfoName(const std::string& name);
    const std::string& GetRecordIdInfoName() const { return m_strRecordIdInfoName; }

private:
    std::string m_strRecordIdInfoName;
};

class CADFLoopElement : public CElement {
    DECLARE_DYNCREATE(CADFLoopElement)

public:
    BOOL SetRecordIdInfoName(const std::string& name);
    const std::string& GetRecordIdInfoName() const { return m_strRecordIdInfoName; }
    BOOL GetDisplayText(std::string& label, std::string& name) const override;

private:
    std::string m_strRecordIdInfoName;
};

class CADFRecElement : public CElement {
    DECLARE_DYNCREATE(CADFRecElement)

public:
    BOOL SetRecordIdInfo(const std::string& infoName, const std::string& recordId);
    const std::string& GetRecordIdInfoName() const { return m_strRecordIdInfoName; }
    const std::string& GetRecordId() const { return m_strRecordId; }
    BOOL GetDisplayText(std::string& label, std::string& name) const override;

private:
    std::string m_strRecordIdInfoName;
    std::string m_strRecordId;
};

class CADFStructElement : public CElement {
    DECLARE_DYNCREATE(CADFStructElement)

public:
    BOOL GetDisplayText(std::string& label, std::string& name) const override;
};

class CADFFieldElement : public CElement {
    DECLARE_DYNCREATE(CADFFieldElement)

public:
    BOOL GetDisplayText(std::string& label, std::string& name) const override;
};

// A member of a data format: a loop or record used by the format, with the area the member row names.
class CADFChildOfHdr : public CElementChild {
    DECLARE_DYNCREATE(CADFChildOfHdr)

public:
    void SetArea(const std::string& area) { m_strArea = area; }
    const std::string& GetArea() const { return m_strArea; }

private:
    std::string m_strArea;
};
