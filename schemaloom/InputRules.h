// The checks OK makes before a conversion, in the order they are made; the first that fails is shown.
#pragma once

#include "schemaloom/ConversionInput.h"

enum class InputCheck {
    NotEmpty,
    NameChars,  // letters, digits, "-", ".", ":" and "_"
    AlnumChars, // letters and digits
    IdChars,    // name characters, "/" and "$"
};

struct InputRule {
    std::string ConversionInput::*value;
    InputCheck check;
    const char* message; // "%s" is the first character that failed
};

inline constexpr InputRule kInputRules[] = {
    {&ConversionInput::dtdName, InputCheck::NotEmpty, "The \"DTD Name\" must be provided."},
    {&ConversionInput::rootElementName, InputCheck::NotEmpty, "The \"Root Element Name\" must be provided."},
    {&ConversionInput::rootElementName, InputCheck::NameChars,
     "The \"Root Element Name\" contains invalid character \"%s\"."},
    {&ConversionInput::standardName, InputCheck::AlnumChars,
     "The \"Standard Name\" contains invalid character \"%s\"."},
    {&ConversionInput::transactionName, InputCheck::NameChars,
     "The \"Transaction Name\" contains invalid character \"%s\"."},
    {&ConversionInput::senderQualifier, InputCheck::IdChars,
     "The \"Sender Qualifier\" contains invalid character \"%s\"."},
    {&ConversionInput::senderId, InputCheck::IdChars, "The \"Sender ID\" contains invalid character \"%s\"."},
    {&ConversionInput::receiverQualifier, InputCheck::IdChars,
     "The \"Receiver Qualifier\" contains invalid character \"%s\"."},
    {&ConversionInput::receiverId, InputCheck::IdChars,
     "The \"Receiver ID\" contains invalid character \"%s\"."},
};
