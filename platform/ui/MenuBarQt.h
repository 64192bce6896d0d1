// The menu bar of a frame on screen: built from the frame's menu model, each popup updated through the
// frame (WM_INITMENUPOPUP) and rebuilt from the model just before it shows, each item sending its command
// to the frame.
#pragma once

class CFrameWnd;
class CMenu;
class QMenuBar;

// Replaces the bar's entries with those of the menu (nullptr: none).
void FillMenuBar(QMenuBar& bar, CMenu* menu, CFrameWnd& frame);
