/*
 * Makes one folder the game's data directory while a RunDataDir lives. open() sets and locks it,
 * openPreferences() follows, and the destructor closes the store, frees the lock and deletes a
 * temporary folder.
 */
#include "app/run_data_dir.h"

#include <stdlib.h>

#include <system_error>

#include "engine/base/files.h"
#include "engine/base/prefs.h"

namespace app {

vel::Result<std::unique_ptr<RunDataDir>> RunDataDir::open(const std::string& given) {
  std::unique_ptr<RunDataDir> d(new RunDataDir());
  if (given.empty()) {
    std::error_code ec;
    std::string templ = (std::filesystem::temp_directory_path(ec) / "vellicor-run-XXXXXX").string();
    if (ec || ::mkdtemp(templ.data()) == nullptr)
      return vel::Error{"cannot make a temporary data directory in " + templ};
    d->path_ = templ;
    d->temporary_ = true;
  } else {
    d->path_ = given;
  }
  vel::setDataDir(d->path_);
  auto lock = vel::claimDataDir();
  // Returning here destroys d, so a temporary directory just made is removed again.
  if (!lock) return lock.error();
  d->lock_.emplace(std::move(*lock));
  return d;
}

vel::Status RunDataDir::openPreferences() {
  auto file = vel::preferenceFilePath();
  if (!file) return file.error();
  vel::prefs().close();
  return vel::prefs().open(*file);
}

RunDataDir::~RunDataDir() {
  vel::prefs().close();
  // The store closes while the lock still holds; the folder goes last.
  lock_.reset();
  if (temporary_) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
}

}  // namespace app
