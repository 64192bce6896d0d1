/*
 * Fills a model double with one small fixed map: source and target items first, then the numbered
 * references to them, the variables and the map nodes. Commands under test name references by
 * number, so the ids and paths here have to stay in step with the list in the header.
 */
#include "tests/compile/language/SampleMap.h"

void sample_map::Build(ModelDouble& model) {
    model.AddItem(kSource, "", {"", kCompound, false, false, 0});
    model.AddItem(kSource, "\\Doc", {"", kCompound, false, false, 1});
    model.AddItem(kSource, "\\Doc\\Rec", {"", kCompound, true, false, 2});
    model.AddItem(kSource, "\\Doc\\Rec\\Amount", {"R", kSimple, false, false, 3});
    model.AddItem(kSource, "\\Doc\\Rec\\Name", {"C", 15, false, false, 4}, false);
    model.AddItem(kSource, "\\Doc\\Rec\\Flag", {"B", 17, false, false, 5}, false);
    model.AddItem(kSource, "\\Doc\\Other", {"C", kSimple, false, false, 6}, false);
    // The path \Doc\Re is a leading part of the text \Doc\Rec without being its parent, so
    // comparing paths by characters alone would mix up the two.
    model.AddItem(kSource, "\\Doc\\Re", {"", kCompound, false, false, 9}, false);
    model.AddItem(kTarget, "", {"", kCompound, false, true, 0});
    model.AddItem(kTarget, "\\Out", {"", kCompound, false, true, 1});
    model.AddItem(kTarget, "\\Out\\Total", {"R", kSimple, false, true, 2});
    model.AddItem(kTarget, "\\Out\\Count", {"N", kSimple, false, true, 3});
    model.AddItem(kTarget, "\\Out\\Text", {"C", kSimple, true, true, 4});
    model.AddItem(kTarget, "\\Out\\Line", {"", kCompound, true, true, 5});
    model.AddItem(kTarget, "\\Out\\Data", {"X", kSimple, false, true, 6});
    model.AddRef(1, "E", kTarget, "\\Out\\Total");
    model.AddRef(2, "E", kSource, "\\Doc\\Rec\\Amount");
    model.AddRef(3, "E", kSource, "\\Doc\\Rec\\Name");
    model.AddRef(4, "E", kTarget, "\\Out\\Count");
    model.AddRef(5, "E", kTarget, "\\Out\\Text");
    model.AddRef(6, "E", kTarget, "\\Out\\Line");
    model.AddRef(7, "E", kSource, "\\Doc\\Rec\\Flag");
    model.AddRef(8, "L", 0, "Counter");
    model.AddRef(9, "S", 0, "$SYSDATE");
    // References 10 to 12 hold no absolute path; what they point to depends on the item they are
    // resolved from.
    model.AddRef(10, "E", kSource, "This");
    model.AddRef(11, "E", kSource, ".\\Name\\\\");
    model.AddRef(12, "E", kSource, "..\\Other");
    model.AddRef(13, "E", kTarget, "\\Out");
    model.AddRef(14, "G", 0, "Limit");
    model.AddRef(15, "E", kTarget, "\\Out\\Data");
    model.AddRef(16, "E", kSource, "\\Doc\\Rec");
    model.AddRef(17, "E", kSource, "\\Doc\\Re");
    model.AddVariable("L", "Counter", "R", "L", "0");
    model.AddVariable("G", "Limit", "N", "G", "10");
    model.AddVariable("S", "$SYSDATE", "C", "G");
    // The second number is the parent: 0 for the root, 1 for the node below it.
    model.AddNode(1, 0, "R");
    model.AddNode(2, 1, "M");
}
