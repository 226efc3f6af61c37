// One frame of a busy scene: 1,000 objects with behaviours, and 200 delayed calls and
// routines pending (half of them falling due and being renewed every frame).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

struct Ticker : vel::Behaviour {
  int ticks = 0;
  void update() override { ++ticks; }
};

struct Caller : vel::Behaviour {
  int calls = 0;
  void Again() {
    ++calls;
    invoke("Again", 0.02);
  }
  void Later() { ++calls; }
  const vel::MethodRegistry& methods() const override {
    static const auto t = vel::MethodRegistry::of<Caller>({{"Again", &Caller::Again}, {"Later", &Caller::Later}});
    return t;
  }
  vel::Routine pulse() {
    for (;;) {
      ++calls;
      co_await vel::nextFrame();
    }
  }
};

void BM_FrameOfBusyScene(benchmark::State& state) {
  vel::Engine engine;
  engine.registerScene("Bench", [](vel::Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      auto& o = s.createObject("o" + std::to_string(i));
      o.setTag(i % 2 ? "brick" : "monster");
      o.addComponent<Ticker>();
    }
    for (int i = 0; i < 50; ++i) s.createObject("c" + std::to_string(i)).addComponent<Caller>();
  });
  engine.loadSceneNow("Bench");
  auto callers = engine.scene().findObjectsOfType<Caller>();
  for (auto* c : callers) {
    c->invoke("Again", 0);                     // due every frame
    c->startRoutine(c->pulse());               // resumed every frame
    c->invoke("Later", 3600.0);                // pending, never due
    c->invoke("Later", 7200.0);
  }
  engine.step();
  for (auto _ : state) engine.step();
  state.counters["pending"] = static_cast<double>(engine.pendingCount());
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
