// Programming errors met while the game runs: logged and gone past in the game, thrown
// on where the error policy says so (the test main sets Throw for every test).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "tests/test_main.h"

namespace {

using vel::Engine;
using vel::ErrorPolicy;

// Counts its updates; throws from update or from a delayed call when asked to.
struct Faulty : vel::Behaviour {
  int updates = 0;
  bool throwInUpdate = false;
  // The count goes up before the throw, so a failed update is counted too.
  void update() override {
    ++updates;
    if (throwInUpdate) throw std::runtime_error("update went wrong");
  }
  void Fail() { throw std::runtime_error("delayed call went wrong"); }
  vel::Routine failLater() {
    // Suspends first, so the exception comes out when a frame resumes the routine and not out of
    // startRoutine.
    co_await vel::nextFrame();
    throw std::runtime_error("routine went wrong");
  }
  const vel::MethodRegistry& methods() const override {
    // Built once and shared by all instances. Delayed calls look their method up here by text, so
    // a name not in the table, such as "Nope", is an error when invoke is called.
    static const auto table = vel::MethodRegistry::of<Faulty>({{"Fail", &Faulty::Fail}});
    return table;
  }
};

struct Misuse {
  const char* what;
  std::function<void(Engine&, Faulty&)> provoke;  // runs between frames
  const char* logged;                             // part of the log line it leaves
};

// The first three faults surface inside a frame, so their provoke steps the engine; the last two
// surface in the call itself.
const Misuse kMisuses[] = {
    {"a hook that throws", [](Engine& e, Faulty& f) { f.throwInUpdate = true; e.step(); }, "update went wrong"},
    {"a delayed call whose body throws", [](Engine& e, Faulty& f) { f.invoke("Fail", 0); e.step(); },
     "delayed call went wrong"},
    {"a routine that throws", [](Engine& e, Faulty& f) { f.startRoutine(f.failLater()); e.step(); },
     "routine went wrong"},
    {"a delayed call by an unknown name", [](Engine&, Faulty& f) { f.invoke("Nope", 0); }, "no method \"Nope\""},
    {"a load of an unknown scene", [](Engine& e, Faulty&) { e.loadSceneNow("Nowhere"); }, "no scene named \"Nowhere\""},
};

TEST(ErrorPolicy, ThrowStopsTheFrameAtTheFaultAndLogAndContinueGoesOn) {
  for (const Misuse& m : kMisuses) {
    SCOPED_TRACE(m.what);
    for (ErrorPolicy policy : {ErrorPolicy::Throw, ErrorPolicy::LogAndContinue}) {
      // Each policy gets its own engine, so a frame broken off by a throw leaves nothing behind
      // for the next round.
      Engine e;
      e.setErrorPolicy(policy);
      auto& f = e.scene().createObject("faulty").addComponent<Faulty>();
      // One good frame first, so that the object has started before the fault is provoked.
      e.step();
      // Becomes the last log line, so the check at the end cannot match a line left by the round
      // before.
      vel::logInfo("marker");
      if (policy == ErrorPolicy::Throw) {
        EXPECT_ANY_THROW(m.provoke(e, f));
      } else {
        EXPECT_NO_THROW(m.provoke(e, f));
        // Ends the fault of the first case; without this the three frames below would log it
        // again.
        f.throwInUpdate = false;
        const int before = f.updates;
        e.run(3);
        EXPECT_EQ(f.updates, before + 3) << "the game goes on";
        // The delayed call that threw is used up and not tried again.
        EXPECT_FALSE(f.isInvoking());
      }
      // Holds under both policies: the fault is logged even when it is also thrown. After
      // LogAndContinue it must still be the last line, so the three good frames may log nothing.
      EXPECT_NE(vel::lastLogLine().find(m.logged), std::string::npos) << vel::lastLogLine();
    }
  }
}

TEST(ErrorPolicy, AnEngineStartsWithTheProcessWidePolicy) {
  for (ErrorPolicy policy : {ErrorPolicy::Throw, ErrorPolicy::LogAndContinue}) {
    // Must come before the engine, which takes over the policy when it is constructed.
    testmain::ScopedErrorPolicy scoped(policy);
    Engine e;
    EXPECT_EQ(e.errorPolicy(), policy);
  }
}

TEST(ErrorPolicy, TheGameLogsAndGoesOnByDefault) {
  EXPECT_EQ(testmain::policyAtStart(), ErrorPolicy::LogAndContinue);
  // Brings back, for this test, the policy that was in force before the test main set Throw.
  testmain::ScopedErrorPolicy game(testmain::policyAtStart());
  Engine e;
  auto& f = e.scene().createObject("faulty").addComponent<Faulty>();
  f.throwInUpdate = true;
  EXPECT_NO_THROW(e.run(3));
  // Three throwing frames give three updates: a behaviour that throws is not switched off.
  EXPECT_EQ(f.updates, 3);
  EXPECT_NO_THROW(f.invoke("Nope", 0));
}

}  // namespace
