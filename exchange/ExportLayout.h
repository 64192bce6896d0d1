// The record layouts of an export/import file, as its header names them.
#pragma once

enum ExportLayout : int { kLayoutNone = 0, kLayoutFixed = 1, kLayoutTagged = 2, kLayoutCsv = 3 };
