// The pictures of a data format's document-definition tree (icons 362 to 385): one per kind (field,
// structure, record, loop, format) in its own colour with its letter, a second card behind it for a
// repeating use, a dot beside the card when expanded (the command tree shows the same pictures for nodes
// with commands), and a grey card with a red cross when not found or in error. The mark is a dot, never an
// arrow: the tree draws its own open and closed arrows just left of the picture.
#include "resources/images/ClientImages.h"

extern const std::span<const unsigned char> kADFIcon362Png;
extern const std::span<const unsigned char> kADFIcon364Png;
extern const std::span<const unsigned char> kADFIcon366Png;
extern const std::span<const unsigned char> kADFIcon367Png;
extern const std::span<const unsigned char> kADFIcon368Png;
extern const std::span<const unsigned char> kADFIcon369Png;
extern const std::span<const unsigned char> kADFIcon370Png;
extern const std::span<const unsigned char> kADFIcon371Png;
extern const std::span<const unsigned char> kADFIcon372Png;
extern const std::span<const unsigned char> kADFIcon373Png;
extern const std::span<const unsigned char> kADFIcon374Png;
extern const std::span<const unsigned char> kADFIcon375Png;
extern const std::span<const unsigned char> kADFIcon376Png;
extern const std::span<const unsigned char> kADFIcon377Png;
extern const std::span<const unsigned char> kADFIcon379Png;
extern const std::span<const unsigned char> kADFIcon380Png;
extern const std::span<const unsigned char> kADFIcon381Png;
extern const std::span<const unsigned char> kADFIcon382Png;
extern const std::span<const unsigned char> kADFIcon383Png;
extern const std::span<const unsigned char> kADFIcon384Png;
extern const std::span<const unsigned char> kADFIcon385Png;

namespace {
const IconResource kIcon362{362, kADFIcon362Png};
const IconResource kIcon364{364, kADFIcon364Png};
const IconResource kIcon366{366, kADFIcon366Png};
const IconResource kIcon367{367, kADFIcon367Png};
const IconResource kIcon368{368, kADFIcon368Png};
const IconResource kIcon369{369, kADFIcon369Png};
const IconResource kIcon370{370, kADFIcon370Png};
const IconResource kIcon371{371, kADFIcon371Png};
const IconResource kIcon372{372, kADFIcon372Png};
const IconResource kIcon373{373, kADFIcon373Png};
const IconResource kIcon374{374, kADFIcon374Png};
const IconResource kIcon375{375, kADFIcon375Png};
const IconResource kIcon376{376, kADFIcon376Png};
const IconResource kIcon377{377, kADFIcon377Png};
const IconResource kIcon379{379, kADFIcon379Png};
const IconResource kIcon380{380, kADFIcon380Png};
const IconResource kIcon381{381, kADFIcon381Png};
const IconResource kIcon382{382, kADFIcon382Png};
const IconResource kIcon383{383, kADFIcon383Png};
const IconResource kIcon384{384, kADFIcon384Png};
const IconResource kIcon385{385, kADFIcon385Png};
const IconResource* const kDataFormatIcons[] = {
    &kIcon362, &kIcon364, &kIcon366, &kIcon367, &kIcon368, &kIcon369, &kIcon370,
    &kIcon371, &kIcon372, &kIcon373, &kIcon374, &kIcon375, &kIcon376, &kIcon377,
    &kIcon379, &kIcon380, &kIcon381, &kIcon382, &kIcon383, &kIcon384, &kIcon385};
} // namespace

void InstallDataFormatIcons() {
    IconResources::Install(kDataFormatIcons);
}
