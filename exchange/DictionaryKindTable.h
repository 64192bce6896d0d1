// The dictionary kinds whose member objects follow them in an import file.
#pragma once

inline constexpr int kDictionaryKinds[] = {300, 311, 400, 462};
