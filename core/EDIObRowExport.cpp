// CEDIObRow: the row's part of an export run: its own record, the key under which the run remembers a
// written header, and the walk over its relations to the child records and the objects it refers to.
#include "core/EDIObRow.h"

#include "core/EDIObject.h"
#include "core/ExportRecordWriter.h"
#include "core/ExportRelatedRows.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <memory>

namespace {
constexpr const char* kModule = "Ediobrow";
// The object type's text fills the key from position 1; the key values follow from here.
constexpr std::size_t kKeyValuesStart = 6;

// Needs every bit of `wanted`, unlike a plain `flags & mask` test, which is true as soon as one
// bit matches.
BOOL HasFlags(int flags, int wanted) {
    return (flags & wanted) == wanted;
}

// The first item with this object type decides; a type that is not listed counts as not included.
BOOL IsIncluded(const ExportOptions& options, int objectType) {
    for (const CExportTypeItem* item : options)
        if (item->objectType == objectType)
            return item->include != 0;
    return FALSE;
}

// Records a reference from `from` to `to` unless the walk met it before; FALSE when it was already walked
// from the other side and must not be walked back.
BOOL FollowReference(ExportDonePairs& done, int from, int to) {
    for (const ExportDonePair* pair : done) {
        // When `from` equals `to` this test matches the recorded pair, so a type's reference to
        // itself is followed the first time only.
        if (pair->from == to && pair->to == from)
            return FALSE;
        if (pair->from == from && pair->to == to)
            return TRUE;
    }
    // The unique_ptr keeps hold of the pair until `push_back` has succeeded, so a throw there does
    // not leak it; afterwards the list holds the raw pointer.
    auto pair = std::make_unique<ExportDonePair>(ExportDonePair{from, to});
    done.push_back(pair.get());
    pair.release();
    return TRUE;
}
} // namespace

BOOL CEDIObRow::WriteExportRecord(CEIFile* file) {
    // Without a writer the result is FALSE, which the caller can't tell from a failed write.
    IExportRecordWriter* writer = GetExportRecordWriter();
    return writer && writer->WriteRecord(*file, *this);
}

// Lays the key out in fixed columns: position 0 a check character, then the type's text, then from
// position 6 each key value padded to its field length. With type 42, lengths 4 and 3 and values
// "AB" and "7", the key is "742   AB  7  ". A key passed in again keeps its old type text, so it
// must be reused for the same `objectType` only.
BOOL CEDIObRow::BuildExportKey(int objectType, std::string*& key) {
    std::vector<int> fields;
    if (!m_pOwner->GetKeyFields(fields))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        if (!key) {
            std::size_t room = kKeyValuesStart;
            for (int field : fields)
                room += std::size_t(m_pOwner->GetFieldLength(field, nullptr));
            // Made at full length first so that the appends below find the room already allocated;
            // shrinking to one character keeps the capacity and leaves position 0 as a
            // placeholder.
            auto made = std::make_unique<std::string>(room, ' ');
            made->resize(1);
            *made += std::to_string(objectType);
            key = made.release();
        } else if (key->size() > kKeyValuesStart) {
            std::fill(key->begin() + long(kKeyValuesStart), key->end(), ' ');
        }
        key->resize(kKeyValuesStart, ' ');
        std::size_t length = kKeyValuesStart;
        std::size_t last = 0;
        for (int field : fields) {
            const std::string text = FormatTypedValue(m_pOwner->GetFieldType(field), GetValue(field), FALSE);
            const std::size_t end = key->size() + text.size();
            *key += text;
            length += std::size_t(m_pOwner->GetFieldLength(field, nullptr));
            // Pads a short value or cuts a long one, so the next value starts at the same position
            // in every key of this object type.
            key->resize(length, ' ');
            // The last character this value left inside the key (the cut end when it was too long).
            last = std::min(end, length);
        }
        // Copies the last value's final character to the front, so keys that differ only at their
        // end already differ at the first character. In the example `last` is 11 and position 10
        // holds the "7". Without key fields position 0 stays as it was.
        if (last > 0)
            (*key)[0] = (*key)[last - 1];
        return TRUE;
    });
}

// Stops at the first relation that fails; records written by earlier relations stay in the file.
BOOL CEDIObRow::ExportChildren(int rootType, ExportOptions& options, ExportDonePairs& done,
                               ExportedKeys* exportedKeys, CEIFile* file) {
    CEDIObject& owner = *m_pOwner;
    for (int relation = owner.GetFirstExportRelation(); relation >= 0;
         relation = owner.GetNextChildExportRelation(relation)) {
        if (!owner.ShouldExportRelation(this, relation, file))
            continue;
        CEDIObject* child = OpenChildForObject(relation, nullptr, nullptr);
        if (!child)
            return FALSE;
        const int flags = owner.GetRelation(relation).flags;
        const BOOL exported = child->ExportRows(
            rootType, options, done, exportedKeys, file, (flags & RELATION_NO_CHILD_EXPORT) != 0,
            (flags & RELATION_DEPENDENTS_FIRST) != 0,
            HasFlags(flags, RELATION_EXPORT_IF_INCLUDED | RELATION_NO_CHILD_EXPORT));
        // Closed before the result is looked at, so a failed export does not leave the child's set
        // open.
        child->CloseSet();
        if (!exported)
            return FALSE;
    }
    return TRUE;
}

// The second pass does not skip the relations of the first; it goes through all of them again and
// relies on `done` and `exportedKeys` to know what was handled.
BOOL CEDIObRow::ExportRelated(int rootType, ExportOptions& options, ExportDonePairs& done,
                              ExportedKeys* exportedKeys, CEIFile* file, BOOL firstPass) {
    CEDIObject& owner = *m_pOwner;
    const int ownerType = owner.GetObjectType();
    std::vector<const void*> values;
    std::vector<int> kinds;
    enum class Step { none, exportObject, relatedOnly };
    const auto walk = [&] {
        for (int relation = 0; relation < owner.GetRelationCount(); ++relation) {
            values.clear();
            kinds.clear();
            const int flags = owner.GetRelation(relation).flags;
            const int childType = owner.GetRelation(relation).childType;
            const BOOL reference = (flags & RELATION_REFERENCE) != 0;
            // The object being exported is not exported again as a reference.
            if ((reference && childType == rootType) ||
                (firstPass && !(flags & RELATION_REFERRED_BEFORE_ROW)))
                continue;
            Step step = Step::none;
            if (reference && ((flags & RELATION_EXPORT_IF_INCLUDED) ||
                              HasFlags(flags, RELATION_EXPORT_FIRST | RELATION_NO_CHILD_EXPORT))) {
                const BOOL include = IsIncluded(options, childType);
                // Called even when the type is not included, so the direction is recorded either
                // way and the walk back from `childType` is refused.
                if (!FollowReference(done, ownerType, childType))
                    continue;
                if (include)
                    step = Step::exportObject;
                else if (flags & RELATION_EXPORT_RELATED_ONLY)
                    step = Step::relatedOnly;
            } else if (HasFlags(flags, RELATION_PART | RELATION_EXPORT_RELATED_ONLY)) {
                step = Step::relatedOnly;
            }
            // A row without link values refers to nothing, so the relation is passed over rather
            // than treated as a failure.
            if (step == Step::none || !HasLinkValues(relation) ||
                !owner.ShouldExportRelation(this, relation, file))
                continue;
            if (!owner.AddExportKeys(this, relation, values, kinds))
                return FALSE;
            // Within a walk the related records may already have been read for every record of the walk.
            CExportRelatedRows* walkRelated = owner.GetExportRelatedRows();
            // Tells a failed lookup from a null result, which only means that the child has to be
            // opened below. Rows read ahead are used only when `AddExportKeys` added no values,
            // since `Find` is given just the row and the relation.
            BOOL failed = FALSE;
            const std::vector<CEDIObRow*>* read =
                walkRelated && values.empty() ? walkRelated->Find(*this, relation, failed) : nullptr;
            if (failed)
                return FALSE;
            if (read) {
                CEDIObject& child = *owner.GetChildObject(relation);
                if (step == Step::relatedOnly) {
                    if (!child.ExportRelatedOf(*read, rootType, options, done, exportedKeys, file))
                        return FALSE;
                    continue;
                }
                // If all the records read ahead are already in the file, opening the child is
                // saved; otherwise the code goes on to the normal export below.
                BOOL written = FALSE;
                if (!child.AllWrittenBefore(*read, exportedKeys, written))
                    return FALSE;
                if (written)
                    continue;
            }
            CEDIObject* child = OpenChildForObject(relation, &values, &kinds);
            if (!child)
                return FALSE;
            const BOOL dependentsFirst = (flags & RELATION_DEPENDENTS_FIRST) != 0;
            BOOL exported = FALSE;
            if (step == Step::relatedOnly)
                exported = child->ExportRelatedOfRows(rootType, options, done, exportedKeys, file);
            else if (flags & RELATION_EXPORT_FIRST)
                exported = child->ExportRows(child->GetObjectType(), options, done, exportedKeys, file, TRUE,
                                             dependentsFirst, FALSE);
            else
                exported = child->Export(rootType, options, done, exportedKeys, file, FALSE, dependentsFirst);
            child->CloseSet();
            if (!exported)
                return FALSE;
        }
        return TRUE;
    };
    // A repeated walk starts again from the first relation; pairs already in `done` for the same
    // direction still let it through.
    const BOOL walked = RunWithRetry(kModule, __LINE__, walk);
    values.clear();
    kinds.clear();
    return walked;
}
