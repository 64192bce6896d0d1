// The list windows that are loading rows in the background. Their fetch dispatches window messages
// between rows, so an update could start from one of them; no system begins a database update while a
// list loads. A window is counted once however often it says so, and until it says it is done.
#pragma once

void SetListLoading(const void* window, bool loading);
// The number of windows loading now.
int CountLoadingLists();
