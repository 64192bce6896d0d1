// A deterministic parser for the copybook grammar. It keeps the classic LALR(1) behaviour the messages
// depend on: reductions that need no lookahead run before the next token is scanned (so an action reads
// the text of the token just shifted, and an entry is linked as soon as its period is read), and a syntax
// error records 16507 for the offending token followed by the message of the error rule that takes over.
#include "copybook/CopybookGrammar.h"

#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookScanner.h"
#include "copybook/CopybookState.h"
#include "copybook/CopybookToken.h"

namespace {
enum class Flow { Go, Stop };

constexpr int kNoLookahead = -2;

class CopybookGrammar {
public:
    void Run() {
        bool anyEntry = false;
        for (;;) {
            int token = Peek();
            // A negative token: an earlier error already ended the input and has been reported.
            if (token < 0)
                return;
            if (token == kTokenEnd) {
                if (!anyEntry)
                    SyntaxError(kMsgSyntaxError);
                return;
            }
            if (Entry() == Flow::Stop)
                return;
            anyEntry = true;
        }
    }

private:
    int Peek() {
        if (lookahead_ == kNoLookahead)
            lookahead_ = ScanCopybookToken();
        return lookahead_;
    }

    void Shift() { lookahead_ = kNoLookahead; }

    static void Error(int messageId) {
        AddCopybookError(messageId, State().scan.tokenText, State().lineCounter);
    }

    // The syntax error at the lookahead, then the message of the error rule of the state that recovers.
    Flow SyntaxError(int recoveryMessageId) {
        if (Peek() >= 0) {
            ReportSyntaxError();
            Error(recoveryMessageId);
        }
        return Flow::Stop;
    }

    Flow Entry() {
        switch (Peek()) {
        case kTokenInteger:
            Shift();
            OnLevelNumber();
            return DataEntry();
        case kTokenContinuation:
            Shift();
            Error(kMsgContinuation);
            return Flow::Stop;
        case kTokenEject:
        case kTokenSkip:
            Shift();
            ShiftIf(kTokenPeriod);
            return Flow::Go;
        case kTokenTitle:
            Shift();
            if (Peek() != kTokenLiteral)
                return SyntaxError(kMsgSyntaxError);
            Shift();
            ShiftIf(kTokenPeriod);
            return Flow::Go;
        default:
            return SyntaxError(kMsgSyntaxError);
        }
    }

    // Shifts the token and runs its action, or recovers from the syntax error with the given rule.
    Flow Expect(int token, void (*action)(), int recoveryMessageId) {
        if (!ShiftIf(token))
            return SyntaxError(recoveryMessageId);
        action();
        return Flow::Go;
    }

    bool ShiftIf(int token) {
        if (Peek() != token)
            return false;
        Shift();
        return true;
    }

    Flow DataEntry() {
        if (ShiftIf(kTokenName)) {
            OnDataName();
        } else if (ShiftIf(kTokenRedefines)) {
            // Here the error rule that takes over is the entry's, not the clause's.
            if (Expect(kTokenName, OnRedefinesClause, kMsgSyntaxError) == Flow::Stop)
                return Flow::Stop;
        } else {
            return SyntaxError(kMsgSyntaxError);
        }
        while (!ShiftIf(kTokenPeriod)) {
            if (Clause() == Flow::Stop)
                return Flow::Stop;
        }
        OnDataEntryEnd();
        return Flow::Go;
    }

    Flow Clause() {
        const int token = Peek();
        switch (token) {
        case kTokenValue:
            Shift();
            return ValueList();
        case kTokenDisplay:
        case kTokenBinary:
        case kTokenPacked:
        case kTokenComp1:
        case kTokenComp2:
        case kTokenIndex:
            Shift();
            OnUsageClause(token);
            return Flow::Go;
        case kTokenPic:
            Shift();
            return Expect(kTokenPicString, OnPictureString, kMsgPictureError);
        case kTokenSync:
            Shift();
            if (Peek() == kTokenLeft || Peek() == kTokenRight) {
                OnSyncClause(Peek());
                Shift();
            } else {
                OnSyncClause(kTokenLeft);
            }
            return Flow::Go;
        case kTokenRedefines:
            Shift();
            return Expect(kTokenName, OnRedefinesClause, kMsgExpectingClause);
        case kTokenSign:
            Shift();
            return SignClause();
        case kTokenOccurs:
            Shift();
            return OccursClause();
        case kTokenReserved:
            Shift();
            Error(kMsgUnsupportedClause);
            return Flow::Stop;
        default:
            return SyntaxError(kMsgExpectingClause);
        }
    }

    static bool IsValueItem(int token) {
        return token == kTokenLiteral || token == kTokenInteger || token == kTokenNumber ||
               token == kTokenSpace || token == kTokenZero || token == kTokenThru;
    }

    Flow ValueList() {
        if (!IsValueItem(Peek()))
            return SyntaxError(kMsgInvalidValue);
        // Only the first value is kept (a range says so itself); a list of several loses the others with a
        // warning rather than without a word.
        int values = 0;
        bool range = false;
        do {
            const int token = Peek();
            Shift();
            if (token == kTokenThru) {
                range = true;
                AddCopybookWarning(kMsgValueRange, State().scan.tokenText, State().lineCounter);
                continue;
            }
            if (++values > 1) {
                if (values == 2 && !range)
                    AddCopybookWarning(kMsgValueListCut, State().scan.tokenText, State().lineCounter);
                continue;
            }
            if (token == kTokenLiteral)
                OnValueLiteral();
            else if (token == kTokenInteger || token == kTokenNumber)
                OnValueOther();
        } while (IsValueItem(Peek()));
        return Flow::Go;
    }

    Flow SignClause() {
        const int side = Peek();
        if (side != kTokenTrailing && side != kTokenLeading)
            return SyntaxError(kMsgExpectingClause);
        Shift();
        const bool separate = ShiftIf(kTokenSeparate);
        if (side == kTokenLeading)
            OnSignClause(separate ? kSignLeadingSeparate : kSignLeading);
        else
            OnSignClause(separate ? kSignTrailingSeparate : kSignTrailing);
        return Flow::Go;
    }

    Flow OccursClause() {
        if (ShiftIf(kTokenInteger)) {
            if (ShiftIf(kTokenTo))
                return OccursRange();
            // The count is taken once the lookahead is known, as the table's reduction does.
            Peek();
            OnOccursClause();
            return Peek() == kTokenDepending ? DependingOn() : Flow::Go;
        }
        if (ShiftIf(kTokenTo))
            return OccursRange();
        return SyntaxError(kMsgExpectingClause);
    }

    // The upper bound of OCCURS [n] TO m DEPENDING ON name.
    Flow OccursRange() {
        if (!ShiftIf(kTokenInteger))
            return SyntaxError(kMsgExpectingClause);
        OnOccursClause();
        return DependingOn();
    }

    Flow DependingOn() {
        if (!ShiftIf(kTokenDepending) || !ShiftIf(kTokenName))
            return SyntaxError(kMsgExpectingClause);
        return Flow::Go;
    }

    int lookahead_ = kNoLookahead;
};
} // namespace

void ReportSyntaxError() {
    AddCopybookError(kMsgSyntaxError, State().scan.tokenText, State().lineCounter);
}

void ParseCopybook() {
    CopybookGrammar().Run();
}
