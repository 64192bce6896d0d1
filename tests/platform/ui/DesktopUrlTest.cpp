// Web addresses go to the desktop's handler, whose refusal is answered with the shell's failure code.
#include "platform/ui/DesktopUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DesktopUrl, TheHandlerGetsTheAddressAsGivenAndARefusalIsAFailureCode) {
    std::vector<std::string> handed;
    SetUrlHandler([&handed](const std::string& url) {
        handed.push_back(url);
        return url.rfind("https://", 0) == 0;
    });
    EXPECT_GT(ShellOpenUrl("https://example.test/a b;$(rm -rf x)"), 32);
    EXPECT_EQ(ShellOpenUrl("mailto:someone@example.test"), SE_ERR_NOASSOC);
    EXPECT_EQ(ShellOpenUrl(""), SE_ERR_NOASSOC);
    SetUrlHandler(nullptr);
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.test/a b;$(rm -rf x)",
                                                "mailto:someone@example.test"}));
}
