// The six lists the Create a Map wizard reads for its selection pages: the dictionaries of each syntax and
// the documents of the dictionary chosen on one side.
#pragma once

enum class MapWizardList {
    DataFormatDictionaries,
    StandardDictionaries,
    XMLDictionaries,
    DataFormats,
    Transactions,
    DTDs
};
inline constexpr int kMapWizardListCount = 6;
