// The column exits: small conversions that the table registry attaches to columns and the object
// registry attaches to fields. They turn stored codes into display texts, control values into stored
// codes, stored values into export texts and back, and let three fields accept "&UNIQUE".
#pragma once

#include "core/FieldMap.h"
#include "core/TableRegistry.h"

// Column display exits.
void ExitLockColumn(std::string& text, int column, int type, const void* value);
void ExitMapTypeText(std::string& text, int column, int type, const void* value);
void ExitSourceTargetText(std::string& text, int column, int type, const void* value);
void ExitSyntaxTypeText(std::string& text, int column, int type, const void* value);
void ExitScopeText(std::string& text, int column, int type, const void* value);
void ExitDataTypeText(std::string& text, int column, int type, const void* value);
void ExitEnvelopeTypeText(std::string& text, int column, int type, const void* value);
void ExitUsageIndicatorText(std::string& text, int column, int type, const void* value);
void ExitLogActiveText(std::string& text, int column, int type, const void* value);
void ExitCDRecordsText(std::string& text, int column, int type, const void* value);
void ExitFlagByteText(std::string& text, int column, int type, const void* value);
void ExitValidationLevelText(std::string& text, int column, int type, const void* value);
void ExitServerPlatformText(std::string& text, int column, int type, const void* value);

// Column store exits.
BOOL ExitMapTypeStore(int column, int type, void* value, int sourceType, const void* source);
BOOL ExitSourceTargetStore(int column, int type, void* value, int sourceType, const void* source);
BOOL ExitUsageIndicatorStore(int column, int type, void* value, int sourceType, const void* source);
BOOL ExitPartnerTypeStore(int column, int type, void* value, int sourceType, const void* source);
BOOL ExitLogActiveStore(int column, int type, void* value, int sourceType, const void* source);
BOOL ExitLogFlagStore(int column, int type, void* value, int sourceType, const void* source);
BOOL ExitZeroOneStore(int column, int type, void* value, int sourceType, const void* source);

// Field set exits.
BOOL ExitSetYesNoFlag(int field, int type, void* value, int sourceType, const void* source);
BOOL ExitSetPartnerType(int field, int type, void* value, int sourceType, const void* source);
BOOL ExitSetMapDirection(int field, int type, void* value, int sourceType, const void* source);
BOOL ExitSetMapBase(int field, int type, void* value, int sourceType, const void* source);
BOOL ExitSetUsageIndicator(int field, int type, void* value, int sourceType, const void* source);
BOOL ExitSetLogFlag(int field, int type, void* value, int sourceType, const void* source);

// Field import exits.
BOOL ExitImportYesFlag(int field, int type, void* value, const std::string& text);
BOOL ExitImportNoFlag(int field, int type, void* value, const std::string& text);
BOOL ExitImportMapDirection(int field, int type, void* value, const std::string& text);
BOOL ExitImportMapBase(int field, int type, void* value, const std::string& text);
BOOL ExitImportUsageIndicator(int field, int type, void* value, const std::string& text);
BOOL ExitImportZeroAsOne(int field, int type, void* value, const std::string& text);
BOOL ExitImportXAsC(int field, int type, void* value, const std::string& text);
BOOL ExitImportHexByte(int field, int type, void* value, const std::string& text);
BOOL ExitImportLineEnd(int field, int type, void* value, const std::string& text);

// Field export exits.
BOOL ExitExportYesNo(int field, std::string& text, int type, const void* value, BOOL& skip,
                     const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportNonZeroYes(int field, std::string& text, int type, const void* value, BOOL& skip,
                          const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportPartnerType(int field, std::string& text, int type, const void* value, BOOL& skip,
                           const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportMapDirection(int field, std::string& text, int type, const void* value, BOOL& skip,
                            const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportMapBase(int field, std::string& text, int type, const void* value, BOOL& skip,
                       const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportUsageIndicator(int field, std::string& text, int type, const void* value, BOOL& skip,
                              const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportAllTransactions(int field, std::string& text, int type, const void* value, BOOL& skip,
                               const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportAllDataFormats(int field, std::string& text, int type, const void* value, BOOL& skip,
                              const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportAllDtds(int field, std::string& text, int type, const void* value, BOOL& skip,
                       const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportHexByte(int field, std::string& text, int type, const void* value, BOOL& skip,
                       const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportZeroPadded(int field, std::string& text, int type, const void* value, BOOL& skip,
                          const std::string& record, CEIFile* file, CEDIObject* object);
BOOL ExitExportPlain(int field, std::string& text, int type, const void* value, BOOL& skip,
                     const std::string& record, CEIFile* file, CEDIObject* object);

// Field edit and save exits of the names that accept "&UNIQUE".
BOOL ExitEditUniqueName(CEDIObRow* row, int field, const std::string& text, UINT typedChar,
                        CValidate* validator, BOOL rulesResult);
BOOL ExitSaveUniqueName(CEDIObRow* row, int field, int type, const void* value, CValidate* validator,
                        BOOL rulesResult);

// What a few exits need to know of classes that live with the stored object, the export run and the
// field validation. The program's composition root installs the stored objects' answers; without them an
// exit answers as if the object type were unknown (no padding, "N") and a refused "&UNIQUE" is refused
// without a message.
struct ColumnExitServices {
    int (*objectType)(const CEDIObject* object) = nullptr; // the object type of an exported object
    int (*exportRootType)(const CEIFile* file, const CEDIObject* object) = nullptr; // the export's root type
    void (*reportRuleFailure)(CValidate* validator, CEDIObRow* row, int field) = nullptr;
};
void InstallColumnExitServices(const ColumnExitServices& services);
