// The 32 digits of export-file loop ids; I, O, Y and Z are left out.
#pragma once

inline constexpr char kLoopIdAlphabet[] = "0123456789ABCDEFGHJKLMNPQRSTUVWX";
