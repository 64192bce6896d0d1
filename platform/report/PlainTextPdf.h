// The plainest PDF of a list of lines: each line drawn in the default font below the last, a new page when
// one is full. The report benchmark writes its baseline with it, beside the engine's own pages.
#pragma once

#include <string>
#include <vector>

// False when the file cannot be written.
bool WritePlainTextPdf(const std::string& path, const std::vector<std::string>& lines);
