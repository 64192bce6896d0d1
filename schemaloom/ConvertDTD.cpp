#include "schemaloom/ConvertDTD.h"

#include "schemaloom/ConversionNames.h"
#include "schemaloom/DTDStandardBuilder.h"
#include "schemaloom/EdixException.h"
#include "schemaloom/SignalHandlers.h"
#include "schemaloom/StagedOutputs.h"
#include "schemaloom/StandardAdjust.h"
#include "schemaloom/Trace.h"
#include "schemaloom/XMLDictionary.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

void RunConversion(ConversionDialog* dialog, const cString& dtdFileName, const cString& dtdPath,
                   const cString& /*dtdDisplayName*/, const cString& rootElementName,
                   const cString& standardName, const cString& transactionName, const cString& senderId,
                   const cString& senderQualifier, const cString& receiverId,
                   const cString& receiverQualifier, const cString& previousStandardFileName,
                   const cString& previousStandardPath, const cString& previousDictionaryFileName,
                   const cString& previousDictionaryPath) {
    auto settings = std::make_unique<ConversionSettings>(
        ConversionSettings{dialog, dtdFileName, dtdPath, rootElementName, standardName, transactionName,
                           senderId, senderQualifier, receiverId, receiverQualifier, previousStandardFileName,
                           previousStandardPath, previousDictionaryFileName, previousDictionaryPath});
    ConvertDTD(*settings);
}

namespace {
// Parses the DTD, writes the export and dictionary files and adjusts an earlier standard; false when the
// conversion failed. Throws edixException (and std::bad_alloc from the standard containers) on an
// allocation failure or a signal.
bool GenerateFiles(const ConversionSettings& settings, const cString& folder) {
    InstallSignalHandlers();
    ShowMessage("Parsing DTD file %s", settings.dtdPath.str().c_str());
    auto builder = std::make_unique<CDTDStandardBuilder>(settings);
    auto dictionary = std::make_unique<XMLDictionary>();
    if (builder->InitXMLParser() != 0) {
        ShowMessage("The XML parser failed to parse the DTD file");
        return false;
    }
    ThrowIfSignalReceived();

    // The export file and its dictionary replace the folder's earlier pair together, and only when both are
    // whole: a failed or interrupted run leaves the earlier pair as it was.
    StagedOutputs outputs;
    bool succeeded = true;
    builder->GenerateEIF(*dictionary, outputs);
    if (builder->status() == CDTDStandardBuilder::kFailed) {
        succeeded = false;
    } else {
        cString path =
            folder.concat(dictionary->getHeader().values[DictionaryHeader::StandardId]).concat(".DIC");
        ShowMessage("Creating XML Dictionary file %s", path.str().c_str());
        if (dictionary->Write(path, outputs) != 0) {
            ShowMessage("Error creating the XML Dictionary file");
            succeeded = false;
        }
    }
    ThrowIfSignalReceived();
    if (succeeded && !outputs.Commit()) {
        ShowMessage("Error replacing the file %s : %s", outputs.FailedPath().c_str(), std::strerror(errno));
        succeeded = false;
    }
    if (!settings.previousStandardPath.isZeroLength() && !settings.previousDictionaryPath.isZeroLength()) {
        // The files of this run were not kept: adjusting would compare the earlier standard with itself and
        // replace the adjusted standard and the log of an earlier run.
        if (!succeeded) {
            ShowMessage("Standard Adjust is not run: the conversion failed");
            return false;
        }
        CStandardAdjust adjust(settings);
        if (adjust.SetPaths() == 0)
            adjust.Run();
    }
    return succeeded;
}
} // namespace

void ConvertDTD(const ConversionSettings& settings) {
    cString folder = OutputFolder(settings.dtdPath);
    // The dialog's status lines first: a trace file refused is said there.
    SetMessageTarget(&settings);
    OpenTraceFile(folder.concat("xmltrc").str());
    ConversionSignalScope signalScope;

    bool succeeded = false;
    try {
        succeeded = GenerateFiles(settings, folder);
    } catch (const edixException& exception) {
        ShowMessage("A fatal exception occurred: %s", exception.message());
    } catch (const std::bad_alloc&) {
        ShowMessage("A fatal exception occurred: %s",
                    kEdixMessageTexts[static_cast<int>(EdixMessage::MemoryAllocation)]);
    } catch (const std::exception& exception) {
        ShowMessage("A fatal exception occurred: %s", exception.what());
    } catch (...) {
        // Nothing may end the program from here: the dialog stays open for the next conversion.
        ShowMessage("A fatal exception occurred: %s", "Unknown exception");
    }
    ShowMessage("%s", succeeded ? "Processing Completed" : "Processing Failed");
    CloseTraceFile();
    // The settings may not outlive the run (RunConversion destroys them); a message shown between
    // conversions must not reach for them.
    SetMessageTarget(nullptr);
}
