#pragma once
// Timed routines: C++20 coroutines that wait seconds or one frame between steps.
//
//   vel::Routine Blink() {
//     show();
//     co_await vel::waitSeconds(0.5);   // resumes in the first frame at least 0.5 s later
//     hide();
//     co_await vel::nextFrame();        // resumes in the next frame
//   }
//   ...
//   auto h = startRoutine(Blink());     // first step runs at once, inside this call
//   stopRoutine(h);                     // never resumed again
//
// A routine belongs to the behaviour that started it: it is stopped (its frame
// destroyed, never resumed) when that behaviour's object is destroyed or its scene
// unloads. A routine may be a member function; it must not outlive its object.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vel {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame } kind = Kind::None;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Gives up ownership of the coroutine frame (to the behaviour that runs it).
  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

struct WaitSecondsAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::Seconds, seconds};
  }
  void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::NextFrame, 0}; }
  void await_resume() const noexcept {}
};

inline WaitSecondsAwaiter waitSeconds(double s) { return {s}; }
inline NextFrameAwaiter nextFrame() { return {}; }

// Names one started routine, for stopRoutine. Zero names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace vel
