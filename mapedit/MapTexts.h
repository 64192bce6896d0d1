// The fixed texts of the map model: node errors shown in the command tree, the labels and phases sent to the
// Loading the Map dialog.
#pragma once

namespace maptext {
inline constexpr const char* kErrorInDocumentDefinition = "Error in document definition";
// "%s" is "source" or "target".
inline constexpr const char* kInvalidDocumentDefinition = "Invalid %s document definition";
inline constexpr const char* kSource = "source";
inline constexpr const char* kTarget = "target";
inline constexpr const char* kRecursiveNotAllowed = "Recursive - not allowed";
inline constexpr const char* kReferenceIdTerminatorMissing = "Reference Id terminator missing";
inline constexpr const char* kInvalidReferenceId = "Invalid reference Id";
inline constexpr const char* kNamedReferenceMissing = "Named reference is missing";
inline constexpr const char* kInvalidPathSpecified = "Invalid path specified";
inline constexpr const char* kErrorBuildingCommand = "Error occurred building command";
inline constexpr const char* kUndefined = "Undefined";
// The node id of the child and the bound.
inline constexpr const char* kNestedTooDeep = "Node %d below is nested deeper than %d levels";
inline constexpr const char* kPhaseReferences = "Map Data - References";
inline constexpr const char* kPhaseNodes = "Map Data - Nodes";
inline constexpr const char* kPhaseCommands = "Map Data - Commands";
} // namespace maptext
