/*
 * Queues sign-in requests and answers them from an after-frame hook, at the earliest when the
 * frame count has grown by one. A request made at frame 10 is stored with 11 and answered once the
 * count reaches 11.
 */
#include "services/games_sign_in.h"

#include "engine/core/engine.h"

namespace sdk {

void GamesPlatform::authenticate(bool silent, std::function<void(bool)> done) {
  GamesSignIn& sdk = engine_.service<GamesSignIn>();
  ++(silent ? sdk.silent_ : sdk.interactive_);
  sdk.answers_.push_back({engine_.frameCount() + 1, std::move(done)});
}

GamesSignIn::GamesSignIn(vel::Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(vel::FramePhase::AfterFrame, [this] { tick(); });
}

GamesSignIn::~GamesSignIn() { engine_.removeFrameHook(hook_); }

// The first call creates the platform; later calls return the same one, whatever configuration
// they pass.
GamesPlatform& GamesSignIn::initializePlatform(const ClientConfiguration&) {
  if (!platform_) platform_ = std::make_unique<GamesPlatform>(engine_);
  return *platform_;
}

void GamesSignIn::activate(GamesPlatform& platform) {
  active_ = &platform;
  ++activations_;
}

void GamesSignIn::tick() {
  // Due answers leave the queue before any callback runs, since a callback may call authenticate,
  // whose push_back would invalidate the iterator.
  std::vector<Answer> due;
  for (auto it = answers_.begin(); it != answers_.end();) {
    if (it->frame <= engine_.frameCount()) {
      due.push_back(std::move(*it));
      it = answers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Answer& a : due) {
    if (succeeds_ && platform_) platform_->signedIn_ = true;
    const bool ok = succeeds_;
    engine_.guarded("sign-in answer", [&] { a.done(ok); });
  }
}

GamesSignIn& gamesSignIn() { return vel::Engine::current().service<GamesSignIn>(); }

}  // namespace sdk
