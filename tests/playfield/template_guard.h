#pragma once
// The template registry belongs to the process: a test that changes it puts it back, so
// the tests after it (run in the same process) see the game's content again.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/templates.h"

class TemplateRegistryGuard {
 public:
  TemplateRegistryGuard() {
    for (const auto& path : vel::templatePaths()) saved_.emplace_back(path, vel::findTemplate(path));
  }
  ~TemplateRegistryGuard() {
    vel::clearTemplates();
    for (auto& [path, t] : saved_) vel::registerTemplate(path, t);
  }
  TemplateRegistryGuard(const TemplateRegistryGuard&) = delete;
  TemplateRegistryGuard& operator=(const TemplateRegistryGuard&) = delete;

 private:
  std::vector<std::pair<std::string, vel::TemplateRef>> saved_;
};
