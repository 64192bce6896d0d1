// Reads the mapping commands of a data transformation map. Without a model it validates the syntax of
// one command line (what the map editor calls as the user types); over a compile model it resolves
// references, checks types and appends instructions to the model's code buffer, block structure included.
#pragma once

#include "compile/language/MapCSInstrOperand.h"
#include "compile/language/MapCmdOperand.h"
#include "compile/language/MapCmdToken.h"
#include "core/NestingBound.h"

#include <string>
#include <vector>

class IMapCSModel;
class IMapCSRefList;
class IMapCSMapTree;
class IMapCSVariableList;
class IMapCSSymbolTable;
class CMapCSConstPool;
class CMapCSVariableTable;
class CMapCSCodeBuffer;
class CMapCSTreeNode;
class CMapCmdTokenizer;
class CMapCmdExprContext;
class CMapCmdExprStack;
struct CMapCSSymbol;
struct CMapCSVariable;
struct MapCmdOperatorRow;
struct MapCmdFunctionRow;

class CMapCmdProcessor {
public:
    // Levels of parentheses and function calls in one command, and of nested command nodes in a map.
    static constexpr int kMaxNestingLevels = kNestingBound;

    // Quiet: errors are only kept for GetMessage; otherwise they are also reported (16754, 16755, 16756).
    CMapCmdProcessor(IMapCSModel* model, int quiet);

    // Syntax check of one command line; references and names are accepted without look-up.
    int ValidateCommandText(const std::string& text);
    // The last error text (a success does not clear it).
    std::string GetMessage() const { return m_message; }

    // Compiles one command node standing under the element of `symbol`.
    int ProcessNode(CMapCSTreeNode& node, const CMapCSSymbol& symbol);
    // The entry and exit routines of the local variables of SCOPE "L"; offsets stay -1 without any.
    int EmitScopedVariableBlocks(int& entryOffset, int& exitOffset);
    // The initial values of every local variable.
    int EmitLocalVariableInit();

    // Stored command text as the user knows it: reference ids shown as their paths.
    std::string ToDisplayForm(const std::string& text);
    std::string TokenToDisplay(const CMapCmdToken& token);

    // Conversion code of a value of type `from` stored into type `to`; fails outside the table.
    int GetConversion(int to, int from, int& code);
    static std::string GetTypeName(int code);

private:
    // Statements.
    int ProcessCommandLine(const std::string& text, CMapCSTreeNode* node, const CMapCSSymbol* symbol);
    // The next token; a lexical error becomes the processor's message (the tokenizer has reported it).
    int ReadToken(CMapCmdTokenizer& tokenizer, CMapCmdToken& token);
    int ExpectToken(CMapCmdTokenizer& tokenizer, int kind, const char* expected);
    int ExpectEndOfLine(CMapCmdTokenizer& tokenizer);
    int ProcessAssignment(CMapCmdTokenizer& tokenizer, const CMapCmdToken& first, const CMapCSSymbol* symbol);
    int ProcessMapTo(CMapCmdTokenizer& tokenizer, CMapCSTreeNode* node, const CMapCSSymbol* symbol);
    int MapCurrentElement(const CMapCmdOperand& target, CMapCSTreeNode& node, const CMapCSSymbol& symbol);
    int ProcessCommandCall(CMapCmdTokenizer& tokenizer, int kind, const std::string& location);
    int ProcessCondition(CMapCmdTokenizer& tokenizer, const std::string& location, int& jumpOffset);
    void RedirectResult(int offset, const CMapCmdOperand& destination, int conversion);

    // Blocks of the command tree.
    int ProcessIfBlock(CMapCSTreeNode& node, const CMapCSSymbol& symbol);
    int ProcessIfBranch(CMapCSTreeNode& node, int kind, const char* expected, const CMapCSSymbol& symbol,
                        std::vector<int>& endJumps, bool& childrenFailed);
    int ProcessQualification(CMapCSTreeNode& node, const CMapCSSymbol& symbol);
    int ProcessGroup(CMapCSTreeNode& node, const CMapCSSymbol& symbol);
    CMapCSTreeNode* NextSibling(CMapCSTreeNode* parent);
    void EmitPendingMapToTargets(CMapCSTreeNode& node);
    void PatchJumps(const std::vector<int>& jumps);

    // Variables.
    int EmitInitialValue(const CMapCSVariable& variable, const CMapCmdOperand& operand);

    // Expressions.
    int ParseExpression(CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context, int resultInInstruction,
                        const std::string& location, CMapCmdOperand& result, int& lastOffset);
    int ParseOperand(const CMapCmdToken& token, const std::string& location, CMapCmdOperand& operand);
    int MakeLiteralOperand(const std::string& text, int kind, CMapCmdOperand& operand);
    int EmitMove(const CMapCmdOperand& destination, const CMapCmdOperand& source, int& offset);
    int EmitOperator(const CMapCmdOperand& temporary, const CMapCmdOperand& left, const CMapCmdOperand& right,
                     const MapCmdOperatorRow& row, int& offset);
    int Reduce(CMapCmdExprStack& stack, CMapCmdExprContext& context, int resultInInstruction,
               CMapCmdOperand& result, int& offset);
    int ConvertArgument(const CMapCmdOperand& argument, int requiredType, CMapCSInstrOperand& out);

    // Functions.
    int ProcessFunctionCall(const CMapCmdToken& function, CMapCmdTokenizer& tokenizer,
                            CMapCmdExprContext& context, const std::string& location, CMapCmdOperand& result,
                            int& lastOffset);
    int ProcessTableFunction(const MapCmdFunctionRow& row, CMapCmdTokenizer& tokenizer,
                             CMapCmdExprContext& context, const std::string& location, CMapCmdOperand& result,
                             int& lastOffset);
    int ProcessConversionFunction(int targetType, CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context,
                                  const std::string& location, CMapCmdOperand& result, int& lastOffset);
    int ProcessElementTestFunction(int kind, CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context,
                                   const std::string& location, CMapCmdOperand& result, int& lastOffset);
    int ProcessOccurrence(CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context,
                          const std::string& location, CMapCmdOperand& result, int& lastOffset);
    int ProcessIsEmpty(CMapCmdTokenizer& tokenizer, CMapCmdExprContext& context, const std::string& location,
                       CMapCmdOperand& result, int& lastOffset);

    // References.
    int ResolveReferenceId(const std::string& text, std::string& type, int& parentId, std::string& path);
    int ResolveReferenceOperand(const std::string& text, const std::string& location,
                                CMapCmdOperand& operand);
    int ResolveVariable(const std::string& kind, const std::string& name, CMapCmdOperand& operand);
    int ResolveElement(int documentId, const std::string& path, const std::string& location,
                       CMapCmdOperand& operand);
    CMapCSSymbol* FindElementByPath(int documentId, const std::string& fullPath);
    int BuildPath(const std::string& location, const std::string& referencePath, std::string& fullPath);

    // Keeps the message and, unless quiet, reports it under `id`; returns 0.
    int Fail(unsigned id, std::string message);
    // Reports the failing command in display form (16756) unless quiet.
    void ReportDetectedIn(const std::string& text);
    bool Compiling() const { return m_compile != 0; }

    IMapCSModel* m_model;
    IMapCSRefList* m_references = nullptr;
    IMapCSMapTree* m_mapTree = nullptr;
    IMapCSVariableList* m_variables = nullptr;
    IMapCSSymbolTable* m_symbols = nullptr;
    CMapCSConstPool* m_constants = nullptr;
    CMapCSVariableTable* m_storage = nullptr;
    CMapCSCodeBuffer* m_code = nullptr;
    int m_quiet;
    std::string m_message;
    int m_currentDocumentId = -1;
    int m_compile = 0;
    // Expressions being parsed, the outermost included.
    int m_expressionDepth = 0;
};
