/*
 * Opens a stored object by the text in its field 0 and, for an export, runs the core export walk
 * from it into the caller's file. ExportRoot opens through OpenOnFirstField, so a key that finds
 * no records returns false before the file is touched.
 */
#include "tests/support/RootObjects.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "objmgr/EDIObManager.h"

bool OpenOnFirstField(CEDIObject& object, const std::string& text) {
    const std::vector<const void*> values{&text};
    const std::vector<int> fields{0};
    const std::vector<int> types{tcText};
    return object.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE) &&
           object.HasRecords();
}

bool ExportRoot(CEDILogicalDB& system, int rootType, const std::string& key, const std::vector<int>& included,
                CEIFile& file) {
    CEDIObManager manager;
    if (!manager.Init(&system, rootType, nullptr))
        return false;
    CEDIObject& root = *manager.GetObject();
    if (!OpenOnFirstField(root, key))
        return false;
    ExportOptions options;
    for (int related : included)
        root.AddExportType(1, related, options);
    ExportDonePairs done;
    ExportedKeys written;
    // Each root writes its records under its own family.
    file.SetFamilyChar(0);
    // The trailer follows only a successful export; either way control goes on to the clean-up
    // below.
    const bool exported =
        root.Export(rootType, options, done, &written, &file, FALSE, FALSE) && file.WriteTrailer();
    root.CloseSet();
    // Both lists hold raw pointers that are freed here; the early returns above come before the
    // lists exist.
    for (CExportTypeItem* item : options)
        delete item;
    for (ExportDonePair* pair : done)
        delete pair;
    return exported;
}
