// Printing a data transformation control string ("VLCTRLSTR" image) section by section, decoded by the
// platform code its own header starts with, so that an image can be checked against a layout worked out
// by hand.
#pragma once

#include <cstddef>
#include <span>
#include <string>

// The eye-catcher "VLCTRLSTR" at offset 4, in ASCII or EBCDIC.
bool IsTransformImage(std::span<const std::byte> image);

// Appends one line per field to `text`. False with `error` when the header's platform code, counts or
// offsets do not fit the image, or a code record's length does not fit its operands.
bool DumpTransformImage(std::span<const std::byte> image, std::string& text, std::string& error);
