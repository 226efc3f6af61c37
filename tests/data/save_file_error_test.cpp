// What a save-file error says: what went wrong, the file's full path, the reason once.
#include "data/save_file_error.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/files.h"

namespace {

using Kind = SaveFileError::Kind;

// The message is a phrase for the kind, the full path, then the reason. Unreadable and WriteFailed
// reasons here may already begin with that path, and it must not appear twice; Damaged and
// WrongRecord reasons carry no path and get it added.
TEST(SaveFileError, NamesTheFileByItsFullPathAndTheReasonOnce) {
  // The data directory is process-wide, so it is remembered here and put back at the end for the
  // tests that follow.
  const auto before = vel::chosenDataDir();
  vel::setDataDir("/home/ana/.local/share/vellicor");  // only named, never made
  struct Case {
    Kind kind;
    std::string reason;
    std::string what;
  };
  const Case cases[] = {
      {Kind::Unreadable, "/home/ana/.local/share/vellicor/player.wps: cannot open: Permission denied",
       "cannot read save file /home/ana/.local/share/vellicor/player.wps: cannot open: Permission denied"},
      {Kind::Damaged, "stream ends inside a record at byte 40",
       "damaged save file /home/ana/.local/share/vellicor/player.wps: stream ends inside a record at byte 40"},
      {Kind::WrongRecord, "its root object is a PetData, not a PlayerData",
       "save file holds another record /home/ana/.local/share/vellicor/player.wps: its root object is a "
       "PetData, not a PlayerData"},
      {Kind::WriteFailed, "/home/ana/.local/share/vellicor/player.wps: cannot create temporary file: Read-only file system",
       "cannot write save file /home/ana/.local/share/vellicor/player.wps: cannot create temporary file: "
       "Read-only file system"},
      // A reason about another path keeps it.
      {Kind::Unreadable, "/home/ana: cannot create data directory: Not a directory",
       "cannot read save file /home/ana/.local/share/vellicor/player.wps: /home/ana: cannot create data "
       "directory: Not a directory"},
  };
  for (const Case& c : cases) {
    // The error is given the name relative to the data directory, with its leading slash; file()
    // returns it unchanged, while path() joins it to the directory set above.
    SaveFileError e(c.kind, "/player.wps", c.reason);
    EXPECT_EQ(e.kind(), c.kind);
    EXPECT_EQ(e.file(), "/player.wps");
    EXPECT_EQ(e.path(), "/home/ana/.local/share/vellicor/player.wps");
    EXPECT_EQ(std::string(e.what()), c.what);
  }
  vel::setDataDir(before);
}

}  // namespace
