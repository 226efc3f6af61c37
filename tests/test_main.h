#pragma once
// The main of every test program: before any test runs it makes programming errors
// throw (vel::ErrorPolicy::Throw) and turns the log off unless VELLICOR_LOG asks for
// it, so a test binary behaves the same under CTest and when run on its own.
#include "engine/base/error_policy.h"

namespace testmain {

// The process-wide error policy as it stood before the test main changed it: what
// the game itself runs with.
vel::ErrorPolicy policyAtStart();

// Sets the process-wide error policy for one scope and puts the old one back.
class ScopedErrorPolicy {
 public:
  explicit ScopedErrorPolicy(vel::ErrorPolicy p) : before_(vel::errorPolicy()) { vel::setErrorPolicy(p); }
  ~ScopedErrorPolicy() { vel::setErrorPolicy(before_); }
  ScopedErrorPolicy(const ScopedErrorPolicy&) = delete;
  ScopedErrorPolicy& operator=(const ScopedErrorPolicy&) = delete;

 private:
  vel::ErrorPolicy before_;
};

}  // namespace testmain
