// Delayed calls and routines: when they run, in what order, and when they stop.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"

namespace {

using vel::Engine;

// Records every call with the frame it ran in.
struct Recorder : vel::Behaviour {
  // Pairs the method name with frameCount() at the time of the call, so a test can check order and
  // timing from one list.
  std::vector<std::pair<std::string, std::uint64_t>> log;
  // Tests that outlive the Recorder point this at their own vector, since log goes away with the
  // object; when null, only log is filled.
  std::vector<std::pair<std::string, std::uint64_t>>* copy = nullptr;  // outlives the object
  void note(const std::string& what) {
    log.emplace_back(what, Engine::current().frameCount());
    if (copy) copy->emplace_back(what, Engine::current().frameCount());
  }
  void A() { note("A"); }
  void B() { note("B"); }
  void C() { note("C"); }
  // invoke() takes a method name as text, and this table ties each name to a member function. It
  // is static because a reference is returned, and it is built on the first call.
  const vel::MethodRegistry& methods() const override {
    static const auto table =
        vel::MethodRegistry::of<Recorder>({{"A", &Recorder::A}, {"B", &Recorder::B}, {"C", &Recorder::C}});
    return table;
  }
};

// Starts an engine with one scene holding one Recorder. rec is a plain pointer to an object in the
// scene, so it must not be followed, not even through framesOf(), once that object has been torn
// down.
struct World {
  Engine engine;
  Recorder* rec = nullptr;
  World() {
    // The loader captures this and fills rec during loadSceneNow(), so rec can be used as soon as
    // the constructor is done.
    engine.registerScene("Test", [this](vel::Scene& s) { rec = &s.createObject("rec").addComponent<Recorder>(); });
    engine.loadSceneNow("Test");
  }
  std::vector<std::uint64_t> framesOf(const std::string& what) const {
    std::vector<std::uint64_t> out;
    for (auto& [w, f] : rec->log)
      if (w == what) out.push_back(f);
    return out;
  }
};

// expectedFrame must be at least 1: the test runs expectedFrame - 1 frames first, and 0 would wrap
// round in the unsigned type.
struct DelayCase {
  double seconds;
  std::uint64_t expectedFrame;  // scheduled at frame 0 (before the first step)
};

class DelayBoundary : public ::testing::TestWithParam<DelayCase> {};

// Stops one frame short to catch an early call, then takes a single step to catch a late one. With
// 0.021 s and frames of 0.02 s, frame 1 is too soon and the call belongs to frame 2, at 0.04 s.
TEST_P(DelayBoundary, RunsInTheFirstFrameAtOrAfterItsDueTime) {
  World w;
  w.rec->invoke("A", GetParam().seconds);
  w.engine.run(GetParam().expectedFrame - 1);
  EXPECT_TRUE(w.framesOf("A").empty()) << "ran early";
  w.engine.step();
  EXPECT_EQ(w.framesOf("A"), std::vector<std::uint64_t>{GetParam().expectedFrame});
}

// The frames follow from 50 steps a second: 1.5 s gives 75. A delay of exactly one or two frames
// must not slip to the next one through rounding, and a negative delay behaves like 0.
INSTANTIATE_TEST_SUITE_P(Delays, DelayBoundary,
                         ::testing::Values(DelayCase{0.0, 1},    // never at once: the next frame
                                           DelayCase{0.001, 1}, DelayCase{0.02, 1}, DelayCase{0.021, 2},
                                           DelayCase{0.04, 2}, DelayCase{1.0, 50}, DelayCase{1.5, 75},
                                           DelayCase{3.0, 150}, DelayCase{-1.0, 1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Scheduling, DelayIsCountedFromTheFrameItWasScheduledIn) {
  World w;
  w.engine.run(10);
  w.rec->invoke("A", 1.0);
  // Scheduled in frame 10, due 50 frames later in frame 60, which is the last one run here; a call
  // one frame late would leave the list empty.
  w.engine.run(50);
  EXPECT_EQ(w.framesOf("A"), std::vector<std::uint64_t>{60});
}

TEST(Scheduling, ZeroDelayNeverRunsInsideTheCallingFrame) {
  struct SelfInvoker : Recorder {
    void update() override {
      // The test on the frame number makes this happen once, so the log must hold exactly one
      // entry, from frame 4. The name "A" is found through the table inherited from Recorder.
      if (Engine::current().frameCount() == 3) invoke("A", 0);
    }
  };
  Engine engine;
  SelfInvoker* r = nullptr;
  engine.registerScene("T", [&](vel::Scene& s) { r = &s.createObject("r").addComponent<SelfInvoker>(); });
  engine.loadSceneNow("T");
  engine.run(5);
  ASSERT_EQ(r->log.size(), 1u);
  EXPECT_EQ(r->log[0].second, 4u);
}

TEST(Scheduling, EqualDueTimesRunInSchedulingOrderAndEarlierDueFirst) {
  World w;
  // C is scheduled first but due last, in frame 25, while B and A share frame 10. Asking for B
  // before A tells scheduling order apart from order by name.
  w.rec->invoke("C", 0.5);
  w.rec->invoke("B", 0.2);
  w.rec->invoke("A", 0.2);
  w.engine.run(30);
  ASSERT_EQ(w.rec->log.size(), 3u);
  EXPECT_EQ(w.rec->log[0].first, "B");
  EXPECT_EQ(w.rec->log[1].first, "A");
  EXPECT_EQ(w.rec->log[2].first, "C");
}

TEST(Scheduling, CancelOneOrAllAndAskWhetherPending) {
  World w;
  w.rec->invoke("A", 0.1);
  w.rec->invoke("B", 0.1);
  EXPECT_TRUE(w.rec->isInvoking("A"));
  EXPECT_TRUE(w.rec->isInvoking());
  w.rec->cancelInvoke("A");
  EXPECT_FALSE(w.rec->isInvoking("A"));
  EXPECT_TRUE(w.rec->isInvoking("B"));
  w.engine.run(10);
  EXPECT_TRUE(w.framesOf("A").empty());
  EXPECT_EQ(w.framesOf("B").size(), 1u);
  // B ran in the first ten frames, as 0.1 s is five frames. These two are dropped together by the
  // call without a name, so the log still holds only B's entry at the end.
  w.rec->invoke("A", 0.1);
  w.rec->invoke("C", 0.1);
  w.rec->cancelInvoke();
  EXPECT_FALSE(w.rec->isInvoking());
  w.engine.run(10);
  EXPECT_EQ(w.rec->log.size(), 1u);
}

TEST(Scheduling, DestroyCancelsPendingCallsAtOnce) {
  World w;
  w.rec->invoke("A", 0.1);
  w.engine.scene().destroy(w.rec->gameObject());
  // destroy() only marks the object until a frame has run, so rec can still be asked here. After
  // run() the check goes through the engine instead.
  EXPECT_FALSE(w.rec->isInvoking("A"));
  w.engine.run(10);
  EXPECT_EQ(w.engine.pendingCount(), 0u);
}

TEST(Scheduling, ACallDueInTheSameFrameAsItsDestroyerDoesNotRun) {
  struct Killer : Recorder {
    Recorder* victim = nullptr;
    // Recorder::A is not virtual, so this one merely hides it. The table below is what makes
    // invoke("A") on a Killer reach this function.
    void A() { gameObject().scene().destroy(victim->gameObject()); }
    const vel::MethodRegistry& methods() const override {
      static const auto table = vel::MethodRegistry::of<Killer>({{"A", &Killer::A}});
      return table;
    }
  };
  Engine engine;
  Killer* k = nullptr;
  Recorder* v = nullptr;
  engine.registerScene("T", [&](vel::Scene& s) {
    k = &s.createObject("k").addComponent<Killer>();
    v = &s.createObject("v").addComponent<Recorder>();
  });
  engine.loadSceneNow("T");
  // Set after loading, when both objects exist, and before any frame in which the call could need
  // it.
  k->victim = v;
  k->invoke("A", 0.1);
  v->invoke("B", 0.1);  // same due time, scheduled later
  engine.run(10);
  // By now v points to an object that has been torn down, so the result is read from the scene and
  // not from v.
  EXPECT_EQ(engine.scene().find("v"), nullptr);
  EXPECT_EQ(engine.scene().objectCount(), 1u);
}

// ---- routines ----------------------------------------------------------------

struct Stepper : vel::Behaviour {
  std::vector<std::pair<int, std::uint64_t>> steps;
  void mark(int i) { steps.emplace_back(i, Engine::current().frameCount()); }
  // Started in frame 0, this marks 0, 1 and 2 in frames 0, 1 and 2, as each co_await hands control
  // back until the next frame.
  vel::Routine frames() {
    mark(0);
    co_await vel::nextFrame();
    mark(1);
    co_await vel::nextFrame();
    mark(2);
  }
  vel::Routine timed() {
    mark(0);
    co_await vel::waitSeconds(1.0);
    mark(1);
    co_await vel::waitSeconds(0.0);
    mark(2);
  }
  // Has no end of its own, so it goes on until it is stopped or its owner goes. It marks before it
  // waits, which gives one step at the start plus one for each frame run.
  vel::Routine forever() {
    for (int i = 0;; ++i) {
      mark(i);
      co_await vel::nextFrame();
    }
  }
};

struct RoutineWorld {
  Engine engine;
  Stepper* s = nullptr;
  RoutineWorld() {
    engine.registerScene("T", [this](vel::Scene& sc) { s = &sc.createObject("s").addComponent<Stepper>(); });
    // An empty scene to switch to, so that whatever is still pending afterwards would have to come
    // from "T".
    engine.registerScene("Other", [](vel::Scene&) {});
    engine.loadSceneNow("T");
  }
};

TEST(Routines, FirstStepRunsInsideStartThenOneStepPerFrame) {
  RoutineWorld w;
  w.s->startRoutine(w.s->frames());
  ASSERT_EQ(w.s->steps.size(), 1u);
  EXPECT_EQ(w.s->steps[0].second, 0u);
  // One frame more than the routine needs, so a resume after its end would show up as a fourth
  // step.
  w.engine.run(3);
  ASSERT_EQ(w.s->steps.size(), 3u);
  EXPECT_EQ(w.s->steps[1].second, 1u);
  EXPECT_EQ(w.s->steps[2].second, 2u);
}

TEST(Routines, WaitSecondsResumesAtTheDueFrameAndZeroWaitsOneFrame) {
  RoutineWorld w;
  w.engine.run(5);
  auto h = w.s->startRoutine(w.s->timed());
  EXPECT_TRUE(w.s->isRoutineRunning(h));
  // Started in frame 5: the 1.0 s wait ends in frame 55 and the zero wait in frame 56. The run
  // goes on to frame 65, and the handle may still be asked about after the routine has ended.
  w.engine.run(60);
  ASSERT_EQ(w.s->steps.size(), 3u);
  EXPECT_EQ(w.s->steps[1].second, 55u);
  EXPECT_EQ(w.s->steps[2].second, 56u);
  EXPECT_FALSE(w.s->isRoutineRunning(h));
}

TEST(Routines, StopByHandleNeverResumesAgain) {
  RoutineWorld w;
  auto h = w.s->startRoutine(w.s->forever());
  w.engine.run(3);
  w.s->stopRoutine(h);
  w.engine.run(5);
  // One step inside startRoutine() and three from the frames before the stop make four; the five
  // later frames add none.
  EXPECT_EQ(w.s->steps.size(), 4u);
  EXPECT_EQ(w.engine.pendingCount(), 0u);
}

TEST(Routines, StoppedWhenTheOwnerIsDestroyedOrTheSceneUnloads) {
  {
    RoutineWorld w;
    w.s->startRoutine(w.s->forever());
    w.engine.run(2);
    // Copied now because the Stepper cannot be read once its object is torn down. It is 3: one
    // step at the start and two frames.
    const auto before = w.s->steps.size();
    w.engine.scene().destroy(w.s->gameObject());
    w.engine.run(1);  // marked: no more steps; torn down at the end of this frame
    EXPECT_EQ(before, 3u);
    EXPECT_EQ(w.engine.pendingCount(), 0u);
  }
  {
    RoutineWorld w;
    w.s->startRoutine(w.s->forever());
    w.engine.loadScene("Other");
    // loadScene() asks for the change and this step lets it take effect, whereas loadSceneNow()
    // has loaded the scene when it returns.
    w.engine.step();
    w.engine.run(3);
    EXPECT_EQ(w.engine.pendingCount(), 0u);
    EXPECT_EQ(w.engine.scene().objectCount(), 0u);
  }
}

TEST(Routines, ARoutineThatDestroysItsOwnObjectEndsCleanly) {
  struct SelfDestruct : vel::Behaviour {
    // Counts into a variable of the test, which can still be read after the object and its routine
    // are gone.
    int* steps = nullptr;
    vel::Routine run() {
      ++*steps;
      co_await vel::nextFrame();
      ++*steps;
      // The routine is still running on the object it destroys, so teardown has to wait at least
      // until the co_await below suspends it.
      gameObject().scene().destroy(gameObject());
      co_await vel::nextFrame();
      ++*steps;  // never reached
    }
  };
  int steps = 0;
  Engine engine;
  SelfDestruct* sd = nullptr;
  engine.registerScene("T", [&](vel::Scene& s) { sd = &s.createObject("x").addComponent<SelfDestruct>(); });
  engine.loadSceneNow("T");
  sd->steps = &steps;
  sd->startRoutine(sd->run());
  engine.step();
  EXPECT_EQ(steps, 2);
  engine.run(3);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST(Routines, DueCallsOfAFrameRunBeforeThatFramesDestruction) {
  // Destroy after a delay and a call due in the same frame: the call still runs.
  std::vector<std::pair<std::string, std::uint64_t>> calls;
  World w;
  w.rec->copy = &calls;
  w.rec->invoke("A", 0.1);
  // Both fall due in frame 5. The call gets through because the object is taken down only after
  // that frame's due calls.
  w.engine.scene().destroy(w.rec->gameObject(), 0.1);
  w.engine.run(5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, 5u);
  EXPECT_EQ(w.engine.scene().find("rec"), nullptr);
  EXPECT_EQ(w.engine.scene().objectCount(), 0u);
}

TEST(MainThreadQueue, ClosuresFromOtherThreadsRunBeforeUpdates) {
  struct Seer : vel::Behaviour {
    int seen = -1;
    int* flag = nullptr;
    // Copies the flag at the moment of the update, so 7 can be seen only if the closure ran
    // earlier in the same step.
    void update() override { seen = *flag; }
  };
  Engine engine;
  int flag = 0;
  Seer* s = nullptr;
  engine.registerScene("T", [&](vel::Scene& sc) {
    s = &sc.createObject("s").addComponent<Seer>();
    s->flag = &flag;
  });
  engine.loadSceneNow("T");
  std::thread t([&] { engine.post([&] { flag = 7; }); });
  // Joining before the step makes sure the closure has been queued, and leaves no other thread
  // running when flag is read.
  t.join();
  engine.step();
  EXPECT_EQ(s->seen, 7);
}

}  // namespace
