#pragma once
// Values read once from a settings file and kept for the whole run. `parse` checks the
// file's entries and builds the values; a load keeps them only when the whole file is
// good. The first get() before any load reads the given file and, when that fails,
// stops the game with vel::FatalError naming the reason.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/result.h"
#include "engine/base/settings.h"
#include "engine/core/fatal_error.h"

namespace vel {

template <class T>
class KeptSettings {
 public:
  using Parse = Result<T> (*)(const Settings&);
  explicit KeptSettings(Parse parse) : parse_(parse) {}

  Status load(const std::filesystem::path& file) {
    auto settings = Settings::read(file);
    if (!settings) return settings.error();
    auto values = parse_(*settings);
    if (!values) return values.error();
    kept_ = std::move(*values);
    return {};
  }

  const T& get(const std::filesystem::path& file) {
    if (!kept_) {
      if (Status st = load(file); !st) throw FatalError("cannot read the settings: " + st.error().message);
    }
    return *kept_;
  }

 private:
  Parse parse_;
  std::optional<T> kept_;
};

}  // namespace vel
