// The newsletter address in the settings file: there, and a web address.
#include "title/cover_settings.h"

#include <gtest/gtest.h>

namespace {

// Parses short settings texts in memory and checks what newsletterUrlFrom gives for them: the
// address, or an error that names the file and the key and, for a bad value, its line. The second
// test loads the game's own settings first and then reads the address from them.
TEST(CoverSettings, TheNewsletterAddressMustBeThereAndAWebAddress) {
  const struct {
    const char* text;
    const char* result;  // the address, or the error
    bool ok;
  } cases[] = {
      {"EngineCover.newsletterUrl = https://example.org/news\n", "https://example.org/news", true},
      {"# nothing\nOther.key = 1\n", "settings.txt: \"EngineCover.newsletterUrl\" is missing", false},
      {"\nEngineCover.newsletterUrl = file:///etc/passwd\n",
       "settings.txt line 2: \"EngineCover.newsletterUrl\" must be an http:// or https:// address without blanks", false},
      {"EngineCover.newsletterUrl = https://example.org/a b\n",
       "settings.txt line 1: \"EngineCover.newsletterUrl\" must be an http:// or https:// address without blanks", false},
  };
  for (const auto& c : cases) {
    auto settings = vel::Settings::parse(c.text, "settings.txt");
    ASSERT_TRUE(settings.ok()) << c.text;
    auto url = newsletterUrlFrom(*settings);
    ASSERT_EQ(url.ok(), c.ok) << c.text;
    // The conditional reads the address from a good result and the message from a failed one, so
    // *url is not touched after an error.
    EXPECT_EQ(c.ok ? *url : url.error().message, c.result);
  }
}

TEST(CoverSettings, TheGamesSettingsFileHoldsOne) {
  ASSERT_TRUE(loadCoverSettings().ok());
  EXPECT_TRUE(newsletterUrl().starts_with("https://"));
}

}  // namespace
