#pragma once
// What a programming error found at run time does (a hook that throws, a delayed call
// by a name nobody registered, a preference key used against its register): the game
// logs it and goes on; the test programs make it throw, so that a test sees its fault.
//
// This is the process-wide switch, read by free functions (the preference keys) and
// taken by each Engine when it is made (Engine::setErrorPolicy changes one engine).
// The game never sets it; the test main sets Throw before any test runs.
namespace vel {

enum class ErrorPolicy {
  LogAndContinue,  // the game's default
  Throw,
};

void setErrorPolicy(ErrorPolicy policy);
ErrorPolicy errorPolicy();

}  // namespace vel
