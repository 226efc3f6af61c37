#pragma once
// Holds back what libraries print straight to the process's stderr while it is in
// scope (the sound libraries print a screen of their own errors when there is no sound
// card), so that the game can say in one line of its own what it means.
//
//   StderrCapture held;
//   openTheDevice();
//   std::string chatter = held.release();  // stderr is back; the text for the debug log
#include <string>

namespace vel {

class StderrCapture {
 public:
  StderrCapture();  // from here on, stderr goes into a temporary file
  ~StderrCapture() { release(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Puts stderr back and returns what was written meanwhile ("" the second time).
  std::string release();

 private:
  int saved_ = -1;  // the real stderr
  int file_ = -1;   // the temporary file
};

}  // namespace vel
