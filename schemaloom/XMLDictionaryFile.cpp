// The XML dictionary file: one value a line, labels ending in a colon and two blanks, CR LF line ends.
// Read back as a stream of blank-separated words, so a value must hold no blank.
#include "schemaloom/XMLDictionary.h"

#include "schemaloom/InputFile.h"
#include "schemaloom/OutputFile.h"
#include "schemaloom/Trace.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

namespace {
constexpr const char* kCodeFile = "edixmldi";
// Stands in for an empty value: the reader skips blank lines, so an empty one would vanish and
// shift every value after it.
constexpr const char* kNullWord = "NULL";

// Saves errno before anything else, since the calls that follow may change it. The line is a fixed
// number handed in by the caller.
void LogSystemFailure(int line, const char* operation) {
    int errorNumber = errno;
    LogMessage("(%s:%d) %s failed-errno(%d/%s)", kCodeFile, line, operation, errorNumber,
               std::strerror(errorNumber));
}

// Collects the lines and hands them to the stream in large pieces: a dictionary runs to 100,000 lines.
class DictionaryFileWriter {
public:
    explicit DictionaryFileWriter(std::ostream& out) : out_(out) {}

    // Text stays in memory until 64 KiB have gathered. Nothing writes the remainder on
    // destruction, so the user of the writer must end with Flush().
    void Line(std::string_view text) {
        text_ += text;
        text_ += "\r\n";
        if (text_.size() >= kPiece)
            Flush();
    }
    void Labelled(const char* label, std::string_view value) {
        text_ += label;
        text_ += "  ";
        Line(value);
    }
    void Labelled(const char* label, long value) {
        // to_chars adds no terminator, hence the explicit length below; 24 characters hold any
        // 64-bit number with its sign.
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Labelled(label, std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    void Flag(bool value) { Line(value ? "1" : "0"); }
    void OrNull(const cString& value) {
        Line(value.isZeroLength() ? std::string_view(kNullWord) : value.str());
    }
    void Flush() {
        // A failed write is not reported here; it stays in the stream's state, which Write checks
        // after closing.
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr size_t kPiece = size_t{64} * 1024;
    std::ostream& out_;
    std::string text_;
};

// The order of the values is the file format: ReadElement and ReadChildren expect exactly this
// sequence, so a change here needs the same change there.
void WriteElement(DictionaryFileWriter& file, const XMLDictionaryElement& element) {
    file.Labelled("Element:", element.getName().str());
    file.Line(element.getSegmentId().str());
    file.Line(std::to_string(element.getModelType()));
    // This is the recorded count, while the loop below follows the list itself. ReadElement reads
    // as many attributes as the count says, so the two must agree for the file to read back.
    file.Labelled("NumAttributes:", element.getNumAttributes());
    for (const DictionaryAttribute& attribute : element.attributes()) {
        file.Labelled("Attribute:", attribute.position);
        file.Line(attribute.name.str());
        file.Flag(attribute.required);
    }
    // The content specs only matter for elements with loop groups; without one the file records none.
    const DicContSpec& specs = element.contentSpecs();
    if (!specs.hasLoop()) {
        file.Labelled("NumContentSpec:", 0L);
        return;
    }
    file.Labelled("NumContentSpec:", specs.count());
    for (const ContentSpecEntry& entry : specs.entries()) {
        file.Labelled("ContentSpecNode:", entry.name.str());
        // An empty parent is written as NULL, which ValueOrNull turns back into an empty value.
        file.OrNull(entry.parent);
        file.Labelled("NumChildren:", entry.children.count());
        for (const ChildEntry& child : entry.children.entries()) {
            file.Labelled("Child:", child.name.str());
            file.Flag(child.required);
            file.Flag(child.repeating);
        }
    }
}

// Each method takes the next word or words and answers false at the end of the file or on a word
// that does not fit. Callers chain them with ||, which keeps the reading in file order and stops
// at the first failure.
class DictionaryFileReader {
public:
    explicit DictionaryFileReader(std::istream& in) : in_(in) {}

    // The extraction skips all white space, so the two blanks after a label and the CR LF line
    // ends separate words alike.
    bool Word(std::string& word) { return static_cast<bool>(in_ >> word); }
    // The word is used up even when it does not match, so a caller cannot try another label in its
    // place.
    bool Label(const char* label) {
        std::string word;
        return Word(word) && word == label;
    }
    bool Text(cString& value) {
        std::string word;
        if (!Word(word))
            return false;
        value = cString(word);
        return true;
    }
    // A value word in which "NULL" stands for an empty value.
    bool ValueOrNull(cString& value) {
        std::string word;
        if (!Word(word))
            return false;
        value = word == kNullWord ? cString("") : cString(word);
        return true;
    }
    // Takes only a word that is wholly a decimal number in the 32-bit range: "12x" is refused
    // because parsing stops at the x, and number then keeps its old value.
    bool Number(int32_t& number) {
        std::string word;
        if (!Word(word))
            return false;
        char* end = nullptr;
        // strtol sets errno on overflow but never resets it, so an old error would make a good
        // number look bad.
        errno = 0;
        long parsed = std::strtol(word.c_str(), &end, 10);
        // Where long has 64 bits, 4294967296 parses without an error but becomes 0 as int32_t, and
        // the last comparison refuses it.
        if (end == word.c_str() || *end != '\0' || errno != 0 || parsed != static_cast<int32_t>(parsed))
            return false;
        number = static_cast<int32_t>(parsed);
        return true;
    }
    bool Flag(bool& flag) {
        int32_t number = 0;
        if (!Number(number))
            return false;
        // Any number other than 0 counts as true, though the writer puts out only 0 and 1.
        flag = number != 0;
        return true;
    }

private:
    std::istream& in_;
};

// Returns the mismatch code, so that a caller can log and leave in one statement. The message goes
// through "%s" because it may hold names from the file, in which a percent sign must not act as a
// format.
int Mismatch(const std::string& message) {
    LogMessage("%s", message.c_str());
    return -2;
}

// With "Child", "Entry" and the name ITEM this gives "Error :Input Dictionary File (Child
// Mismatch) Entry(ITEM)"; without an owner the text ends after the first bracket.
std::string MismatchText(const char* label, const char* owner = nullptr, const std::string& name = "") {
    std::string text = std::string("Error :Input Dictionary File (") + label + " Mismatch)";
    if (owner)
        text += std::string(" ") + owner + "(" + name + ")";
    return text;
}

// Reads the children of one content-spec entry into the list; 0 or -2.
int ReadChildren(DictionaryFileReader& file, DicContSpec& specs, const cString& entryName) {
    int32_t childCount = 0;
    if (!file.Label("NumChildren:") || !file.Number(childCount))
        return Mismatch(MismatchText("NumChildren", "Entry", entryName.str()));
    for (int32_t c = 0; c < childCount; ++c) {
        cString childName;
        bool required = false;
        bool repeating = false;
        if (!file.Label("Child:") || !file.Text(childName) || !file.Flag(required) || !file.Flag(repeating))
            return Mismatch(MismatchText("Child", "Entry", entryName.str()));
        // Looks the entry up by name, so ReadElement must have appended it to the list beforehand.
        specs.addChild(entryName, childName, required, repeating);
    }
    return 0;
}

// Reads one element after its "Element:" label; 0 or -2.
int ReadElement(DictionaryFileReader& file, XMLDictionaryElement& element) {
    cString name;
    cString segmentId;
    int32_t modelType = 0;
    if (!file.Text(name) || !file.Text(segmentId) || !file.Number(modelType))
        return Mismatch(MismatchText("Element"));
    element.setName(name);
    element.setSegmentId(segmentId);
    element.setModelType(modelType);
    const std::string& elementName = name.str();

    int32_t attributeCount = 0;
    if (!file.Label("NumAttributes:") || !file.Number(attributeCount))
        return Mismatch(MismatchText("NumAttributes", "Element", elementName));
    element.setNumAttributes(attributeCount);
    // Gathered apart and handed over only when complete, so a mismatch halfway leaves the element
    // without a partial list.
    DictionaryAttributeList attributes;
    for (int32_t a = 0; a < attributeCount; ++a) {
        DictionaryAttribute attribute;
        if (!file.Label("Attribute:") || !file.Number(attribute.position) || !file.Text(attribute.name) ||
            !file.Flag(attribute.required))
            return Mismatch(MismatchText("Attribute", "Element", elementName));
        attributes.push_back(attribute);
    }
    element.setAttributeList(attributes);

    int32_t specCount = 0;
    if (!file.Label("NumContentSpec:") || !file.Number(specCount))
        return Mismatch(MismatchText("NumContentSpec", "Element", elementName));
    DicContSpec specs;
    for (int32_t s = 0; s < specCount; ++s) {
        cString entryName;
        cString parent;
        // Only the parent may be given as NULL; as an entry name the same word is taken literally,
        // just as WriteElement writes it.
        if (!file.Label("ContentSpecNode:") || !file.Text(entryName) || !file.ValueOrNull(parent))
            return Mismatch(MismatchText("ContentSpecNode", "Element", elementName));
        specs.append(entryName, parent);
        if (int result = ReadChildren(file, specs, entryName); result != 0)
            return result;
    }
    element.setContentSpecList(specs);
    return 0;
}
} // namespace

// Answers 0, or -1 when the file cannot be opened or written.
int XMLDictionary::Write(const cString& path, StagedOutputs& outputs) const {
    LogMessage("Writing the XML Dictionary file %s", path.str().c_str());
    // Cleared so that a failure logged below does not show the error number of some earlier call.
    errno = 0;
    OutputFile out;
    if (!out.open(path.str(), outputs)) {
        LogMessage("Error in opening the output Dictionary file");
        LogSystemFailure(687, "open");
        return -1;
    }
    DictionaryFileWriter file(out);
    file.Line("HEADER");
    file.Line("------");
    // The header values carry no labels and are told apart by their order alone. Those before
    // SenderId are written as they are and so must not be empty; from SenderId on, an empty value
    // becomes NULL. Read draws the line at the same field.
    for (int field = 0; field < DictionaryHeader::FieldCount; ++field) {
        if (field < DictionaryHeader::SenderId)
            file.Line(header_.values[field].str());
        else
            file.OrNull(header_.values[field]);
    }
    file.Labelled("NumElements:", static_cast<long>(elements_.size()));
    for (const XMLDictionaryElement& element : elements_)
        WriteElement(file, element);
    // Must come before the close, since the last piece, or the whole of a small dictionary, is
    // still in memory.
    file.Flush();
    out.close();
    // The stream keeps its error state, so this one check also covers the writes made earlier.
    if (out.fail()) {
        LogMessage("Error in writing the Dictionary file");
        LogSystemFailure(811, "close");
        return -1;
    }
    LogMessage("Completed writing the XML Dictionary file %s", path.str().c_str());
    return 0;
}

// Answers 0, -1 when the file cannot be opened, -2 when its content does not fit and -3 when
// closing fails. Values go straight into the dictionary, so after -2 it holds the header and the
// elements read up to that point.
int XMLDictionary::Read(const cString& path) {
    LogMessage("Reading the XML Dictionary file %s", path.str().c_str());
    errno = 0;
    std::ifstream in;
    if (!OpenInputFile(in, path.str())) {
        LogMessage("Error in opening the input Dictionary file");
        LogSystemFailure(844, "open");
        return -1;
    }
    DictionaryFileReader file(in);
    if (!file.Label("HEADER") || !file.Label("------"))
        return Mismatch("Error :Input Dictionary File (HEADER Mismatch)");
    for (int field = 0; field < DictionaryHeader::FieldCount; ++field) {
        std::string word;
        // When the words run out, the remaining fields keep their values, and the label check
        // after the loop then fails and returns -2.
        if (!file.Word(word))
            break;
        header_.values[field] =
            field >= DictionaryHeader::SenderId && word == kNullWord ? cString("") : cString(word);
    }
    int32_t elementCount = 0;
    if (!file.Label("NumElements:") || !file.Number(elementCount))
        return Mismatch("Error :Input Dictionary File (NumElements Mismatch)");
    for (int32_t e = 0; e < elementCount; ++e) {
        if (!file.Label("Element:"))
            return Mismatch(MismatchText("Element"));
        // A fresh element each time, so nothing carries over from the one before.
        XMLDictionaryElement element;
        if (int result = ReadElement(file, element); result != 0)
            return result;
        setElement(element);
    }
    in.close();
    // Meeting the end of the file right after the last word sets only the end-of-file state, which
    // fail() ignores. Words after the last element are not looked at.
    if (in.fail()) {
        LogMessage("Error in closing the input Dictionary file");
        LogSystemFailure(1070, "close");
        return -3;
    }
    LogMessage("Completed reading the XML Dictionary file %s", path.str().c_str());
    return 0;
}
