// Opening web pages: only web addresses, each logged and kept, handed to the browser
// when the window gave one.
#include "engine/core/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace {

TEST(UrlOpener, TakesOnlyWebAddresses) {
  const struct {
    const char* text;
    bool web;
  } cases[] = {
      {"https://vellicor.example.org/newsletter", true},
      {"http://example.org/a?b=c&d=e#f", true},
      {"https://", false},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"HTTPS://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"https://example.org/caf\xc3\xa9", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(vel::isWebAddress(c.text), c.web) << c.text;
}

TEST(UrlOpener, LogsAndKeepsEachPageAndHandsItToTheBrowser) {
  vel::Engine e;
  vel::UrlOpener& urls = vel::urlOpener();
  // Capturing starts before the first open(), since the expected lines include the page opened
  // without a backend.
  vel::LogCapture log;
  urls.open("https://example.org/one");
  std::vector<std::string> browser;
  bool browserWorks = true;
  // Both locals are captured by reference, so changing browserWorks below changes what the next
  // call reports.
  urls.setBackend([&](const std::string& url) {
    browser.push_back(url);
    return browserWorks;
  });
  urls.open("https://example.org/two");
  browserWorks = false;
  urls.open("https://example.org/three");
  urls.open("javascript:alert(1)");
  // Holds the page opened before there was a backend and the one the browser failed on; only the
  // refused text is left out.
  EXPECT_EQ(urls.opened(),
            (std::vector<std::string>{"https://example.org/one", "https://example.org/two", "https://example.org/three"}));
  EXPECT_EQ(browser, (std::vector<std::string>{"https://example.org/two", "https://example.org/three"}));
  // Each page is logged before the browser is tried, so the failure line follows its own page. The
  // refusal does not repeat the refused text.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"open web page: https://example.org/one",
                                                   "open web page: https://example.org/two",
                                                   "open web page: https://example.org/three",
                                                   "the browser could not open https://example.org/three",
                                                   "refused to open a web page: not a web address"}));
}

}  // namespace
