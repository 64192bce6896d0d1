// The copybook's line reader, token scanner and token filter.
#pragma once

// Reads one line of the copybook (at most size - 1 characters) and keeps its program text (columns 7 to
// 72); returns the number of characters kept, 0 at the end of the file or on a read error.
int ReadCopybookLine(char* buffer, int size);
// The next token for the grammar: a CopybookToken, 0 at the end of the copybook, or a negative value once
// the parse's status is not 0. The token text is State().scan.tokenText.
int ScanCopybookToken();
// The token to hand to the grammar, 0 to drop it, -1 when the parse's status is not 0.
int FilterCopybookToken(int token);
