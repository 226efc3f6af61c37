#pragma once
// Our stand-in for the games-service sign-in SDK (behind GPGSScript): a platform made
// from a client configuration and activated once, which signs the local user in or
// out. A sign-in answers on the main thread in the next frame, with the outcome set
// from the command line (--sign-in) or by a test.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vel {
class Engine;
}

namespace sdk {

struct ClientConfiguration {};

class GamesPlatform {
 public:
  explicit GamesPlatform(vel::Engine& engine) : engine_(engine) {}
  void setDebugLogEnabled(bool on) { debugLog_ = on; }
  bool debugLogEnabled() const { return debugLog_; }
  // Signs the local user in (silently: without any dialog); done(success) comes next frame.
  void authenticate(bool silent, std::function<void(bool success)> done);
  void signOut() { signedIn_ = false; }
  bool signedIn() const { return signedIn_; }

 private:
  friend class GamesSignIn;
  vel::Engine& engine_;
  bool debugLog_ = false;
  bool signedIn_ = false;
};

class GamesSignIn {
 public:
  explicit GamesSignIn(vel::Engine& engine);
  ~GamesSignIn();
  GamesSignIn(const GamesSignIn&) = delete;
  GamesSignIn& operator=(const GamesSignIn&) = delete;

  ClientConfiguration defaultConfiguration() const { return {}; }
  GamesPlatform& initializePlatform(const ClientConfiguration& config);
  // Makes the platform the active social platform.
  void activate(GamesPlatform& platform);
  // The active platform, or null before the first activation (in this app run).
  GamesPlatform* activePlatform() const { return active_; }

  // The outcome of the sign-ins that follow (success by default).
  void setSignInSucceeds(bool ok) { succeeds_ = ok; }
  int activations() const { return activations_; }
  int silentAttempts() const { return silent_; }
  int interactiveAttempts() const { return interactive_; }

 private:
  friend class GamesPlatform;
  struct Answer {
    std::uint64_t frame;
    std::function<void(bool)> done;
  };
  void tick();

  vel::Engine& engine_;
  int hook_ = -1;
  std::unique_ptr<GamesPlatform> platform_;
  GamesPlatform* active_ = nullptr;
  bool succeeds_ = true;
  int activations_ = 0, silent_ = 0, interactive_ = 0;
  std::vector<Answer> answers_;
};

// The current engine's sign-in SDK.
GamesSignIn& gamesSignIn();

}  // namespace sdk
