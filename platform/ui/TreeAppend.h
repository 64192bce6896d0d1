// Rows appended to an open item in several steps (CTreeCtrl::AppendItems, as a fill appends them at every
// turn) join the tree at once but may wait for the view's layout, and so for the screen, until as many wait
// as the item showed before: the view lays out every open item again for new rows, so laying out at every
// step would cost a fill its rows times its steps. Any other change of the tree lays the waiting rows out
// with it; ShowAppendedItems, once the last step is done, lays them out at the next look at the tree.
#pragma once

class CTreeCtrl;

void ShowAppendedItems(CTreeCtrl& tree);
