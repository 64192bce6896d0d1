// One side (source or target) of a map's document definitions as the General pages edit it: the row that
// holds the dictionary and document names, which relations list and find them, which columns of the listed
// rows hold the names, and the texts that name the side's kind of definition. A send or receive map keeps
// both sides in its header row; a data transformation map in its first source and target syntax rows.
#pragma once

class CEDIObRow;

struct MapSideNumbers {
    int dictionaryField;       // field of the side's row holding the dictionary name
    int documentField;         // field of the side's row holding the document name
    int allDictionaries;       // relation of the map row listing every dictionary of the kind
    int storedDictionary;      // relation of the side's row giving its stored dictionary
    int documents;             // relation of the side's row listing the stored dictionary's documents
    int storedDocument;        // relation of the side's row giving its stored document
    int dictionaryColumn;      // column of the dictionary name in dictionary rows
    int documentColumn;        // column of the document name in document rows
    const char* syntaxText;    // "Data Format", "EDI Standard" or "XML"
    const char* documentLabel; // "Data Format Name", "Transaction" or "DTD Name"
};

// The numbers of a side kept in a send or receive map's header row: 'F' data format, else EDI standard.
const MapSideNumbers& HeaderSideNumbers(char syntax);
// The numbers of a side kept in a syntax row: 'F' data format, 'E' EDI standard, anything else XML.
const MapSideNumbers& SyntaxRowSideNumbers(char syntax);

struct MapDocumentSide {
    const MapSideNumbers* numbers = nullptr; // none until the page is loaded
    CEDIObRow* row = nullptr;                // not owned
    char syntax = ' ';
    bool dictionariesLoaded = false; // the dictionary combo holds the full list
    bool documentsLoaded = false;    // the document combo holds the full list
};
