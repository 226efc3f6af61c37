#pragma once
// savedump with the game's records (tools/savedump runs it):
//   savedump FILE              a stream of one of the ten record classes is read into its
//                              record and printed as the game would write it back (null
//                              strings as "", short arrays padded); any other valid stream
//                              prints through the generic graph
//   savedump --rewrite IN OUT  the same reading, written to OUT atomically (IN untouched)
//   savedump --defaults DIR    runs the ten loads with DIR as the data directory (a missing
//                              file is written with its default, the first run runs and its
//                              keys are kept in DIR's preference file) and prints the names
//                              of the save files found there; an unreadable preference file
//                              stops it before anything is written (exit 2)
//   savedump --help            prints the usage to stdout (exit 0)
// --rewrite and --defaults write only into a folder no game is running on (the game's
// lock, engine/base/folder_lock.h): into a folder in use they write nothing, exit 2.
// Reading a file needs no lock.
// A save file that --defaults cannot read or write: one line "savedump: <what>" naming
// the file by its full path (data/save_file_error.h), exit 1 for a damaged file or
// another record, 2 when it cannot be read or written.
// A stream of a record class that cannot be read as that record: one line
// "savedump: FILE: damaged save file: <reason>", exit 1, nothing written. Other messages
// and exit codes are those of the generic savedump (engine/nrbf/dump_command.h); bad
// arguments print the usage and exit 2.
#include <ostream>
#include <span>
#include <string_view>

int runGameSavedump(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
