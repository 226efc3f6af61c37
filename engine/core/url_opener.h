#pragma once
// Opening a web page in the browser (a platform service of each engine). Every
// address asked for is written to the log and kept, so tests and headless runs see
// what a player would have been shown; the window sets a backend that hands it to
// the desktop's browser.
//
//   vel::urlOpener().open("https://example.org/newsletter");
//   engine.service<vel::UrlOpener>().opened()   // {"https://example.org/newsletter"}
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/settings.h"

namespace vel {

class Engine;

// An address the opener takes: "http://" or "https://", then at least one more
// character, all printable ASCII without blanks (nothing a shell or a browser could
// read as a second argument).
bool isWebAddress(std::string_view text);

// A web address among a settings file's values (engine/base/settings.h): present under
// the key and of that form; an error names the file, the key and its line.
Result<std::string> webAddressFrom(const Settings& settings, std::string_view key);

class UrlOpener {
 public:
  explicit UrlOpener(Engine&) {}
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // Opens a page (main thread). Anything but a web address is refused with a logged
  // error and opens nothing.
  void open(std::string_view url);
  // The pages opened, in order.
  const std::vector<std::string>& opened() const { return opened_; }

  // Shows a page in a browser; false when it could not (logged as a warning).
  using Backend = std::function<bool(const std::string& url)>;
  void setBackend(Backend backend) { backend_ = std::move(backend); }  // empty: none

 private:
  std::vector<std::string> opened_;
  Backend backend_;
};

// The current engine's service.
UrlOpener& urlOpener();

}  // namespace vel
