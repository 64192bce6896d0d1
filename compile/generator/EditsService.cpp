/*
 * Answers edit requests on a short text: justify left, convert to upper case, or scan for a
 * position. AnswerEdits clears the output block, takes the text from the input block and picks the
 * operation by function and edit type. The first two write a text as long as the input, while a
 * scan that stops somewhere writes a number and raises the error flag. Combinations it does not
 * serve end with kRcNotRecognised.
 */
#include "compile/generator/EditsService.h"

#include "compile/generator/ServiceEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace csgen {

namespace {

constexpr std::string_view kAllowedCharacters =
    "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz!@#$%&*()_-+=':;<,>.?/";

std::string_view InputText(const EditInputBlock& input) {
    // A negative length counts as empty and one beyond the block's width is cut to it.
    const int length = std::clamp<int>(input.dataLength, 0, EditInputBlock::kDataWidth);
    return {input.data, std::size_t(length)};
}

void PutPosition(EditParameterBlock& parameter, EditOutputBlock& output, std::size_t index) {
    parameter.errorFlag = 1;
    const std::int32_t position = std::int32_t(index) + 1;
    // The position counts from 1 and is stored as a 4-byte integer in the host's byte order,
    // copied bytewise because `data` need not be aligned for it.
    std::memcpy(output.data, &position, sizeof position);
    output.dataLength = sizeof position;
}

void JustifyLeft(std::string_view text, EditOutputBlock& output) {
    // The length 2 is given explicitly, otherwise the zero byte would end the literal and not
    // count as padding.
    const std::size_t first = text.find_first_not_of(std::string_view(" \0", 2));
    std::memset(output.data, ' ', text.size());
    // "  AB " of length 5 becomes "AB   "; a text of only blanks and zero bytes comes out all
    // blank.
    if (first != std::string_view::npos)
        std::memcpy(output.data, text.data() + first, text.size() - first);
    output.dataLength = std::int16_t(text.size());
}

void UpperCase(std::string_view text, EditOutputBlock& output) {
    std::transform(text.begin(), text.end(), output.data,
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    output.dataLength = std::int16_t(text.size());
}

// The index of the byte the scan of the edit type stops at, or npos; false for an edit type not served.
bool Scan(std::int16_t editType, std::string_view text, std::size_t& found) {
    switch (editType) {
    case kScanPresence:
        // Stops at the first non-blank, so here a raised flag means that something is present. A
        // zero byte counts as present.
        found = text.find_first_not_of(' ');
        return true;
    case kScanCharacterSet:
        found = std::find_if(text.begin(), text.end(),
                             [](char c) {
                                 return c != '\0' && c != ' ' &&
                                        kAllowedCharacters.find(c) == std::string_view::npos;
                             }) -
                text.begin();
        // find_if gives the text's length when nothing matches, which must become npos or it would
        // be reported as a position.
        if (found == text.size())
            found = std::string_view::npos;
        return true;
    case kScanEmbeddedBlank: {
        const std::size_t last = text.find_last_not_of(' ');
        const std::size_t blank = text.find(' ');
        // Trailing blanks are ignored but leading ones are not: "AB CD " gives index 2, reported
        // as 3, and " AB" gives 0, reported as 1.
        found = last != std::string_view::npos && blank < last ? blank : std::string_view::npos;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void AnswerEdits(ServiceEnvironment& environment, std::int16_t function, const EditsRequest& request) {
    if (!request.parameter || !request.output || !request.input) {
        environment.returnCode = kRcNotRecognised;
        return;
    }
    EditParameterBlock& parameter = *request.parameter;
    EditOutputBlock& output = *request.output;
    // Cleared before the text is read, so the input block must not share storage with the output
    // block.
    std::memset(output.data, 0, sizeof output.data);
    output.dataLength = 0;
    const std::string_view text = InputText(*request.input);
    const std::int16_t editType = parameter.editType;
    std::size_t found = std::string_view::npos;
    if (function == kEditJustify && editType == kJustifyLeft) {
        JustifyLeft(text, output);
    } else if (function == kEditCase && editType == kCaseUpper) {
        // errorFlag is never reset in this function; a caller that reuses the parameter block has
        // to clear it between requests.
        UpperCase(text, output);
    } else if (function == kEditScan && Scan(editType, text, found)) {
        // A scan that finds nothing is still a served request: the output stays empty and the
        // return code is unchanged.
        if (found != std::string_view::npos)
            PutPosition(parameter, output, found);
    } else {
        environment.returnCode = kRcNotRecognised;
    }
}

} // namespace csgen
