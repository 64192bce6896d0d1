// CMapCSGenATA: the compile driver of a data transformation map. It reads the map's tables into the compile
// model, builds the map's control-string image for the system's host platform and puts it in place of the
// map's stored rows, then compiles the control string of every data format and standard transaction the map
// uses as a document, through the host generators with itself as their record store. Nothing is written
// until the map header's save calls PrepareSaveObjects: a failed, cancelled or stopped compile writes
// nothing, and the strings stored before stay.
#pragma once

#include "compile/StoredControlStringSet.h"
#include "compile/generator/CtrlString.h"
#include "compile/generator/ServiceEnvironment.h"
#include "core/CtrlString.h"
#include "core/EDIObject.h"
#include "dataformat/ADFDictionaryRows.h"

#include <memory>
#include <string>
#include <vector>

class CMapCSBuilder;
class CMapCSModel;

class CMapCSGenATA : public ::CCtrlString, public csgen::CCtrlString {
public:
    CMapCSGenATA();
    ~CMapCSGenATA() override;

    // The whole compile of the map of the header row; an exception is reported (16710 when memory ran out,
    // else 16751 and 16752) and fails it, as does a Cancel in the status window.
    BOOL Compile(CEDILogicalDB* system, CEDIObRow* row) override;
    // "MP" the map's own rows; otherwise the set of the data format or transaction being compiled, when the
    // key's name starts with its name.
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override;
    // Writes the map's rows, its header row and the rows of every document compiled, in the order they were
    // opened, in the transaction of the map header's save.
    BOOL PrepareSaveObjects(BOOL unlock) override;
    BOOL WroteControlString() override { return m_wroteMapString; }

    // The image in place of the map's rows: every stored row marked deleted, the image in new rows of at
    // most 4000 bytes. 16708 when a row cannot be made or set.
    BOOL UpdateCtrlStr();
    BOOL CompileADF(const std::string& dictionary, const std::string& format);
    BOOL CompileStd(const std::string& standard, const std::string& transaction);
    // The rows of the kind (706 data format, 707 transaction) keyed by the name and type, kept among the
    // opened sets; nullptr when they cannot be opened.
    CStoredControlStringSet* OpenCtrlStrObject(int kind, const std::string& name, const std::string& type);
    // The host message of a generator's state (305, 316, 319, 482) with the values the generator left in its
    // text area; other states report nothing.
    void ReportGeneratorState(int state, csgen::ServiceEnvironment& environment, const char* textArea,
                              int valueCount);

private:
    BOOL DoCompile(CEDIObRow& row);
    BOOL CompileDocuments();
    // Lets the window messages run; TRUE when Cancel was pressed.
    static BOOL Cancelled();
    void Discard(CEDIObRow& row);

    CEDILogicalDB* m_system = nullptr;
    EDIObjectContext m_context;
    std::string m_mapName;
    std::string m_platform;
    // The data-format tables the map's documents and their compiles share, for one compile.
    CADFDictionaryRows m_formatRows;
    std::unique_ptr<CMapCSModel> m_model;
    std::unique_ptr<CMapCSBuilder> m_builder;
    std::unique_ptr<CStoredControlStringSet> m_mapSet;
    std::string m_genDate;
    std::string m_genTime;
    CStoredControlStringSet* m_current = nullptr;
    std::string m_currentName;
    std::vector<std::unique_ptr<CStoredControlStringSet>> m_opened;
    std::vector<std::string> m_compiledKeys;
    BOOL m_wroteMapString = FALSE;
};
