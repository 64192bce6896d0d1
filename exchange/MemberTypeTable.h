// The object types of dictionary members: transactions, data formats and DTDs.
#pragma once

inline constexpr int kMemberTypes[] = {301, 402, 460};
