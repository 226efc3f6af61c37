// Registers a template per path of the battle content, each building its object with the
// builder of its kind from the record (kept alive by the template).
#include "engine/core/templates.h"
#include "playfield/battle_content.h"
#include "playfield/content_builders.h"

namespace playfield {
namespace {

std::string lastPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <class Record>
void registerAll(const std::shared_ptr<const BattleContent>& content, const std::vector<Record>& records,
                 void (*build)(vel::GameObject&, const Record&)) {
  for (const Record& r : records) {
    const Record* record = &r;
    vel::registerTemplate(r.path, vel::makeTemplate(lastPart(r.path), [content, record, build](vel::GameObject& root) {
                            build(root, *record);
                          }));
  }
}

}  // namespace

void registerContent(std::shared_ptr<const BattleContent> content) {
  registerAll(content, content->effects, &Builders::effect);
  registerAll(content, content->pickups, &Builders::pickup);
  registerAll(content, content->petShots, &Builders::petShot);
  registerAll(content, content->shots, &Builders::shot);
  registerAll(content, content->volleys, &Builders::volley);
  registerAll(content, content->fieldBricks, &Builders::brick);
  registerAll(content, content->monsters, &Builders::monster);
  registerAll(content, content->bosses, &Builders::boss);
  registerAll(content, content->layouts, &Builders::layout);
}

}  // namespace playfield
