// The copybook grammar: data description entries and the compiler-directing statements EJECT, SKIP1-3 and
// TITLE, with the clause actions that fill the entry being built.
#pragma once

// Parses the copybook to its end or to the first error; the parse's status tells the outcome.
void ParseCopybook();
// Records the syntax error message for the current token.
void ReportSyntaxError();

// Clause actions on the entry being built (State().currentItem), reading the current token's text.
void OnLevelNumber();
void OnDataName();
void OnRedefinesClause();
void OnPictureString();
void OnUsageClause(int usageToken);
void OnSyncClause(int sideToken);
void OnSignClause(unsigned signCode);
void OnValueLiteral();
void OnValueOther();
void OnOccursClause();
void OnDataEntryEnd();
