/*
 * Builds the command editor that belongs to a dialog template id. CreateMapCmdEditor maps the id
 * to a class, and that class's constructor hands the base a row of constants with its control ids
 * and switches. The classes add no behaviour of their own here, so a change to how a variant looks
 * or acts starts in its row.
 */
#include "mapedit/MapDlgCmdEditVariants.h"

IMPLEMENT_DYNAMIC(CMapDlgCmdRegEdit, CMapDlgCmdEdit)
IMPLEMENT_DYNAMIC(CMapDlgCmdRegEditNew, CMapDlgCmdEdit)
IMPLEMENT_DYNAMIC(CMapDlgCmdSpcEdit, CMapDlgCmdEdit)
IMPLEMENT_DYNAMIC(CMapDlgCmdSpcEditNew, CMapDlgCmdEdit)

namespace {
constexpr UINT kRegularTemplate = 426;
constexpr UINT kSpecialTemplate = 427;
constexpr UINT kSpecialNewTemplate = 430;
constexpr UINT kRegularNewTemplate = 431;
constexpr UINT kCommentTemplate = 437;
constexpr UINT kCommentNewTemplate = 438;

// Key, label, edit, keyword label, message line, comment template, Repeat, keyword set at every exchange.
constexpr MapCmdEditVariant kRegular = {"MAP_DLG_MAP_EDITOR", 2331, 2332, 0, 2338,
                                        kCommentTemplate,     0,    FALSE};
constexpr MapCmdEditVariant kRegularNew = {"MAP_DLG_MAP_EDITOR_NEW", 2344, 2345, 0, 2346,
                                           kCommentNewTemplate,      2347, FALSE};
constexpr MapCmdEditVariant kSpecial = {"MAP_DLG_MAP_SPEC_EDT", 2335, 2334, 2333, 2337, 0, 0, FALSE};
// The one row that sets the keyword at every exchange. Its zero means there is no comment
// template, while the zero in the regular rows' keyword field means the keyword stays in the
// edited text.
constexpr MapCmdEditVariant kSpecialNew = {"MAP_DLG_MAP_SPEC_EDT_NEW", 2340, 2342, 2341, 2343, 0, 3, TRUE};
} // namespace

CMapDlgCmdRegEdit::CMapDlgCmdRegEdit(UINT templateId, CWnd* owner)
    : CMapDlgCmdEdit(templateId, owner, kRegular) {}

CMapDlgCmdRegEditNew::CMapDlgCmdRegEditNew(UINT templateId, CWnd* owner)
    : CMapDlgCmdEdit(templateId, owner, kRegularNew) {}

CMapDlgCmdSpcEdit::CMapDlgCmdSpcEdit(CWnd* owner) : CMapDlgCmdEdit(kSpecialTemplate, owner, kSpecial) {}

CMapDlgCmdSpcEditNew::CMapDlgCmdSpcEditNew(CWnd* owner)
    : CMapDlgCmdEdit(kSpecialNewTemplate, owner, kSpecialNew) {}

// The caller owns the result and must still call Open on it, deleting it if that returns FALSE.
CMapDlgCmdEdit* CreateMapCmdEditor(UINT templateId, CWnd* owner) {
    switch (templateId) {
    case kRegularTemplate:
    case kCommentTemplate:
        return new CMapDlgCmdRegEdit(templateId, owner);
    case kRegularNewTemplate:
    case kCommentNewTemplate:
        return new CMapDlgCmdRegEditNew(templateId, owner);
    case kSpecialTemplate:
        return new CMapDlgCmdSpcEdit(owner);
    case kSpecialNewTemplate:
        return new CMapDlgCmdSpcEditNew(owner);
    default:
        return nullptr;
    }
}
