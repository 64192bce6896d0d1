/*
 * Checks two functions on plain values, without a dialog: the one that names the first invalid
 * input of a conversion, and the one that derives the DTD name from a file name. The first table
 * starts from an input with just the two required names and changes single fields, so each
 * expected message can be traced to one change. An empty message means that the conversion may
 * run.
 */
#include "schemaloom/InputChecks.h"
#include "schemaloom/ConversionNames.h"

#include <gtest/gtest.h>

namespace {

TEST(InputChecksTest, OKRefusesTheFirstInvalidValue) {
    struct Case {
        const char* what;
        ConversionInput input;
        const char* message; // empty: the conversion runs
    };
    // Gives the required names first and then applies the change, so a case can also blank or
    // replace one of them.
    auto with = [](auto set) {
        ConversionInput input;
        input.dtdName = "po";
        input.rootElementName = "po";
        set(input);
        return input;
    };
    const Case cases[] = {
        {"nothing chosen yet", ConversionInput{}, "The \"DTD Name\" must be provided."},
        {"no root element", with([](ConversionInput& in) { in.rootElementName = ""; }),
         "The \"Root Element Name\" must be provided."},
        {"only the required values", with([](ConversionInput&) {}), ""},
        {"name characters ':', '-', '.', '_' in every field that takes names", with([](ConversionInput& in) {
             // The fields do not share one set of characters: '-' passes here in the transaction
             // name but is refused in the standard name, and '/' passes in the sender ID but is
             // refused in the transaction name.
             in.rootElementName = "po:order-1.x_y";
             in.transactionName = "T:1-.";
             in.senderQualifier = "Z_Z";
             in.senderId = "ABC/12$";
             in.receiverQualifier = "a.b";
             in.receiverId = "R-2:x";
         }),
         ""},
        {"blank in the root element", with([](ConversionInput& in) { in.rootElementName = "po order"; }),
         "The \"Root Element Name\" contains invalid character \" \"."},
        {"'#' in the root element", with([](ConversionInput& in) { in.rootElementName = "po#1"; }),
         "The \"Root Element Name\" contains invalid character \"#\"."},
        {"'-' in the standard name", with([](ConversionInput& in) { in.standardName = "AB-1"; }),
         "The \"Standard Name\" contains invalid character \"-\"."},
        {"'/' in the transaction name", with([](ConversionInput& in) { in.transactionName = "T/1"; }),
         "The \"Transaction Name\" contains invalid character \"/\"."},
        {"'#' in the sender qualifier", with([](ConversionInput& in) { in.senderQualifier = "Z#"; }),
         "The \"Sender Qualifier\" contains invalid character \"#\"."},
        {"'#' in the sender ID", with([](ConversionInput& in) { in.senderId = "ABC#"; }),
         "The \"Sender ID\" contains invalid character \"#\"."},
        {"blank in the receiver qualifier", with([](ConversionInput& in) { in.receiverQualifier = "R Q"; }),
         "The \"Receiver Qualifier\" contains invalid character \" \"."},
        {"a character outside ASCII is named whole",
         with([](ConversionInput& in) { in.receiverId = "caf\xC3\xA9"; }),
         "The \"Receiver ID\" contains invalid character \"\xC3\xA9\"."},
        {"the root element is checked before the standard name", with([](ConversionInput& in) {
             // Both values are invalid, but only the message of the field checked first comes
             // back.
             in.rootElementName = "a b";
             in.standardName = "#";
         }),
         "The \"Root Element Name\" contains invalid character \" \"."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message, FirstInputError(c.input)) << c.what;
}

TEST(InputChecksTest, DtdNameIsTheFileNameUpToItsLastDot) {
    // Only the last dot counts, so order.rev2 keeps its inner one. A dot in first place does not
    // cut, as nothing would be left: .dtd stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"po.dtd", "po"}, {"order.rev2.dtd", "order.rev2"}, {".dtd", ".dtd"}, {"orders", "orders"}};
    for (const auto& [fileName, name] : cases)
        EXPECT_EQ(name, DtdDisplayName(fileName)) << fileName;
}

} // namespace
