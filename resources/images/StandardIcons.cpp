// The pictures a standard's document-definition tree adds to those of the data formats (which give it the
// segment, composite, loop and field cards): a repeating field (363, 365 expanded), the table (415, 416
// expanded, 417 error) and the transaction at the root (412, 413 expanded, 414 error), drawn alike: a card
// in the kind's colour with its letter, a second card behind it when it repeats, a dot beside the card when
// expanded, and a grey card with a red cross in error.
#include "resources/images/ClientImages.h"

extern const std::span<const unsigned char> kStdIcon363Png;
extern const std::span<const unsigned char> kStdIcon365Png;
extern const std::span<const unsigned char> kStdIcon412Png;
extern const std::span<const unsigned char> kStdIcon413Png;
extern const std::span<const unsigned char> kStdIcon414Png;
extern const std::span<const unsigned char> kStdIcon415Png;
extern const std::span<const unsigned char> kStdIcon416Png;
extern const std::span<const unsigned char> kStdIcon417Png;

namespace {
const IconResource kIcon363{363, kStdIcon363Png};
const IconResource kIcon365{365, kStdIcon365Png};
const IconResource kIcon412{412, kStdIcon412Png};
const IconResource kIcon413{413, kStdIcon413Png};
const IconResource kIcon414{414, kStdIcon414Png};
const IconResource kIcon415{415, kStdIcon415Png};
const IconResource kIcon416{416, kStdIcon416Png};
const IconResource kIcon417{417, kStdIcon417Png};
const IconResource* const kStandardIcons[] = {&kIcon363, &kIcon365, &kIcon412, &kIcon413,
                                              &kIcon414, &kIcon415, &kIcon416, &kIcon417};
} // namespace

void InstallStandardIcons() {
    IconResources::Install(kStandardIcons);
}
