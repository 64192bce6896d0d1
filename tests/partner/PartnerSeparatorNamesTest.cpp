// Which character set names a separator: a partner's pages take the host names only for the host
// platforms, the envelope pages also for a system without a platform.
#include "editor/SeparatorNames.h"

#include <gtest/gtest.h>

namespace {

TEST(SeparatorNameRules, ThePartnerAndTheEnvelopeRulesDifferOnlyForAnEmptyPlatform) {
    struct Case {
        const char* platform;
        const SeparatorNameTable* partner;
        const SeparatorNameTable* envelope;
    };
    const Case cases[] = {
        {"HPX-KR/770", &SeparatorNamesEbcdic, &SeparatorNamesEbcdic},
        {"HPX", &SeparatorNamesEbcdic, &SeparatorNamesEbcdic},
        {"KTPS", &SeparatorNamesEbcdic, &SeparatorNamesEbcdic},
        {"", &SeparatorNamesAscii, &SeparatorNamesEbcdic},
        {"OVX", &SeparatorNamesAscii, &SeparatorNamesAscii},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(&PartnerSeparatorNamesFor(c.platform), c.partner);
        EXPECT_EQ(&SeparatorNamesFor(c.platform), c.envelope);
    }
}

} // namespace
