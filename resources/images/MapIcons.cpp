// The pictures of the command tree of data transformation maps that no document-definition tree has (icons
// 378, 398 to 409, 419 to 423): each kind of command node on its own card with its letter (C command, G
// group, I condition, Q qualification, D multi-occurrence "Default", T comment, M the map), the in-error
// state as a grey card with a red cross, the map with commands with the dot that the element cards show
// when they have commands, and a grey "?" card for any other node.
#include "resources/images/ClientImages.h"

extern const std::span<const unsigned char> kMapIcon378Png;
extern const std::span<const unsigned char> kMapIcon398Png;
extern const std::span<const unsigned char> kMapIcon399Png;
extern const std::span<const unsigned char> kMapIcon400Png;
extern const std::span<const unsigned char> kMapIcon401Png;
extern const std::span<const unsigned char> kMapIcon402Png;
extern const std::span<const unsigned char> kMapIcon403Png;
extern const std::span<const unsigned char> kMapIcon404Png;
extern const std::span<const unsigned char> kMapIcon405Png;
extern const std::span<const unsigned char> kMapIcon406Png;
extern const std::span<const unsigned char> kMapIcon407Png;
extern const std::span<const unsigned char> kMapIcon409Png;
extern const std::span<const unsigned char> kMapIcon419Png;
extern const std::span<const unsigned char> kMapIcon420Png;
extern const std::span<const unsigned char> kMapIcon422Png;
extern const std::span<const unsigned char> kMapIcon423Png;

namespace {
const IconResource kIcon378{378, kMapIcon378Png};
const IconResource kIcon398{398, kMapIcon398Png};
const IconResource kIcon399{399, kMapIcon399Png};
const IconResource kIcon400{400, kMapIcon400Png};
const IconResource kIcon401{401, kMapIcon401Png};
const IconResource kIcon402{402, kMapIcon402Png};
const IconResource kIcon403{403, kMapIcon403Png};
const IconResource kIcon404{404, kMapIcon404Png};
const IconResource kIcon405{405, kMapIcon405Png};
const IconResource kIcon406{406, kMapIcon406Png};
const IconResource kIcon407{407, kMapIcon407Png};
const IconResource kIcon409{409, kMapIcon409Png};
const IconResource kIcon419{419, kMapIcon419Png};
const IconResource kIcon420{420, kMapIcon420Png};
const IconResource kIcon422{422, kMapIcon422Png};
const IconResource kIcon423{423, kMapIcon423Png};
const IconResource* const kMapIcons[] = {&kIcon378, &kIcon398, &kIcon399, &kIcon400, &kIcon401, &kIcon402,
                                         &kIcon403, &kIcon404, &kIcon405, &kIcon406, &kIcon407, &kIcon409,
                                         &kIcon419, &kIcon420, &kIcon422, &kIcon423};
} // namespace

void InstallMapIcons() {
    IconResources::Install(kMapIcons);
}
