/*
 * Turns each event into one line of the log and, while an event log is active, one entry there,
 * then hands the same event to the listeners in the order they were added. The recorder is itself
 * such a listener: it registers on construction, copies what it hears and unregisters on
 * destruction, so the service must outlive it.
 */
#include "engine/core/analytics.h"

#include <algorithm>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace vel {

std::string describe(const AnalyticsEvent& e) {
  std::string out = e.name;
  for (const auto& [key, value] : e.values) {
    out += ' ';
    out += key;
    out += '=';
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
      out += std::to_string(*i);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      // The quotes tell a text from a number: the text 1 prints as n="1", the integer 1 as n=1.
      out += '"';
      out += *s;
      out += '"';
    } else {
      out += std::get<bool>(value) ? "true" : "false";
    }
  }
  return out;
}

Analytics::Analytics(Engine& engine) : engine_(engine) {}

void Analytics::event(std::string_view name, AnalyticsValues values) {
  const AnalyticsEvent e{std::string(name), std::move(values), engine_.frameCount()};
  logInfo("analytics: " + describe(e));
  if (eventLogActive()) logEvent("analytics", {describe(e)});
  // A listener may come or go while we call: those removed meanwhile are not called.
  const auto listeners = listeners_;
  // The loop walks the copy because a listener that adds or removes others changes listeners_
  // itself. One added during the loop first hears the next event.
  for (const auto& [id, fn] : listeners) {
    const int want = id;
    if (std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == want; })) fn(e);
  }
}

int Analytics::addListener(Listener listener) {
  // Ids count up from 1 and are not handed out again after a removal, so removing the same id
  // twice does nothing.
  listeners_.emplace_back(++nextId_, std::move(listener));
  return nextId_;
}

void Analytics::removeListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

Analytics& analytics() { return Engine::current().service<Analytics>(); }

AnalyticsRecorder::AnalyticsRecorder() : AnalyticsRecorder(Engine::current()) {}

AnalyticsRecorder::AnalyticsRecorder(Engine& engine)
    : service_(engine.service<Analytics>()),
      id_(service_.addListener([this](const AnalyticsEvent& e) { events_.push_back(e); })) {}

AnalyticsRecorder::~AnalyticsRecorder() { service_.removeListener(id_); }

std::vector<AnalyticsEvent> AnalyticsRecorder::named(std::string_view name) const {
  std::vector<AnalyticsEvent> out;
  for (const auto& e : events_)
    if (e.name == name) out.push_back(e);
  return out;
}

}  // namespace vel
