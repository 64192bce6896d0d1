// Feeds arbitrary bytes to the import side of export/import files through a file: the header, the record
// index and the lists, every record parsed into a row of its type and every field read on its own. Every
// message box answers Cancel. Checks what the import view and the importer rely on: index offsets that
// re-read their record, value positions inside their record, lists that point into the index.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "exchange/EIFile.h"
#include "platform/base/Seams.h"
#include "resources/strings/StringTables.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <unistd.h>

namespace {
char g_fuzzFile[] = "/tmp/import_file_fuzz.XXXXXX";

void RemoveFuzzFile() {
    unlink(g_fuzzFile);
}

class CancelEveryBox : public IMessageBoxSink {
public:
    int ShowMessageBox(const std::string&, const std::string&, UINT, UINT) override { return IDCANCEL; }
};

// One file for all runs, removed at exit; the client's texts and a box that answers Cancel.
const char* FuzzFilePath() {
    static CancelEveryBox boxes;
    static const bool ready = [] {
        const int fd = mkstemp(g_fuzzFile);
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit(RemoveFuzzFile);
        InstallClientStrings();
        SetMessageBoxSink(&boxes);
        return true;
    }();
    return ready ? g_fuzzFile : nullptr;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// A stored object per type, bound once.
CEDIObject* ObjectOfType(int objectType) {
    static std::map<int, std::unique_ptr<CEDIObject>> objects;
    auto& object = objects[objectType];
    if (!object) {
        object = std::make_unique<CEDIObject>();
        if (!object->Init(objectType) || !object->Reset())
            return nullptr;
    }
    return object.get();
}

void ReadEveryRecord(CEIFile& file) {
    std::string line;
    file.SeekTo(0);
    file.ResetRecordCode();
    for (int read = file.ReadRecord(line); read > 0; read = file.ReadRecord(line)) {
        Check(std::size_t(read) == line.size());
        if (file.GetRecordType() < 0)
            continue;
        CEDIObject* object = ObjectOfType(file.GetRecordType());
        if (!object)
            continue;
        CEDIObRow* row = nullptr;
        if (object->CreateNewRow(row, FALSE))
            file.GetFormat().ParseRecord(line, file, row);
        object->FreeRows();
        for (int field = 0; field <= object->GetFieldCount(); ++field) {
            std::string text;
            int position = -1;
            int type = -1;
            if (file.GetFormat().GetRecordValue(line, field, file, text, position, type))
                Check(position < int(line.size()));
        }
    }
}

void CheckLists(CEIFile& file) {
    const auto& index = file.GetRecordIndex();
    std::string line;
    for (const RecordIndexEntry& entry : index) {
        Check(file.SeekTo(entry.offset) && file.ReadLine(line) > 0);
        Check(line.compare(0, entry.code.size(), entry.code) == 0);
    }
    for (const CEIFileKeyItem& item : file.GetObjectList())
        Check(item.position >= 0 && std::size_t(item.position) < index.size());
    for (const CEIFileTypeItem& kind : file.GetKindList()) {
        std::vector<CEIFileKeyItem> items;
        Check(file.GetObjectsOfKind(kind.objectType, items) && !items.empty());
    }
    for (const CEIFileKeyItem& root : file.GetRootList()) {
        std::vector<CEIFileKeyItem> members;
        Check(file.GetMemberObjects(root.position, members));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = FuzzFilePath();
    FILE* image = fopen(path, "wb");
    if (!image)
        std::abort();
    fwrite(data, 1, size, image);
    fclose(image);

    CEIFile file;
    if (file.OpenImport(path))
        CheckLists(file);
    if (file.IsOpen() && file.GetFileFormat() != 0)
        ReadEveryRecord(file);
    return 0;
}
