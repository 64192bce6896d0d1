// CCreateContext: what a frame needs to create its view: the view's class and the document (and template)
// the view shows.
#pragma once

#include "platform/base/Types.h"

struct CRuntimeClass;
class CDocument;
class CDocTemplate;
class CFrameWnd;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// WM_CREATE's record: the context passed to LoadFrame and the window style.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    DWORD style = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;
