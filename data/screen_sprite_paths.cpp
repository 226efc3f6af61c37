/*
 * Maps screen field names to sprite resource paths, with one constant table per screen and a
 * further one of item frames keyed by grade. A caller either takes a whole table as a span, as the
 * generator in data/standin_sprites.cpp does to write manifest rows, or asks for a single path by
 * name. Lookups by field share one linear search, and a name without a row gives an empty view.
 * The rows are string literals in arrays that live as long as the program, so the returned spans
 * and views stay valid and reading them needs no lock.
 */
#include "data/screen_sprite_paths.h"

namespace ScreenSpritePaths {
namespace {

constexpr GradeFrame kGradeFrames[] = {
    {"gradeGreen", "1", "Sprite/UI/grade_green"},   {"gradeBlue", "2", "Sprite/UI/grade_blue"},
    {"gradeRed", "3", "Sprite/UI/grade_red"},       {"gradeYellow", "4", "Sprite/UI/grade_yellow"},
    {"gradePurple", "5", "Sprite/UI/grade_purple"},
};

// The columns are field, path, shape, colour and label. They are filled by position and share one
// type, so two swapped strings still compile and only show up as a wrong picture or a failed
// lookup. For example, stageStar2 is a box in #b8c0c8 with the label "2/3". Keep paths unique
// across the tables: the generator writes these rows without the duplicate check it applies to
// items, so a repeated path would give two manifest lines. Row order here is also the order of
// those lines.
constexpr FieldSprite kWorldMap[] = {
    // The stage painter (worldmap/engine_stage.h); the first three are set but not used.
    {"tilesBlank", "Sprite/WorldMap/tiles_blank", "blank", "white", ""},
    {"stageEnable", "Sprite/WorldMap/stage_enable", "box", "green", ""},
    {"stageDisable", "Sprite/WorldMap/stage_disable", "box", "grey", ""},
    {"stageStar0", "Sprite/WorldMap/stage_star_0", "box", "#4a4a58", "0/3"},
    {"stageStar1", "Sprite/WorldMap/stage_star_1", "box", "#b07a3a", "1/3"},
    {"stageStar2", "Sprite/WorldMap/stage_star_2", "box", "#b8c0c8", "2/3"},
    {"stageStar3", "Sprite/WorldMap/stage_star_3", "box", "#f0c830", "3/3"},
    {"stageCircleDisable", "Sprite/WorldMap/stage_circle_disable", "circle", "#707078", ""},
    {"stageCircleEnable", "Sprite/WorldMap/stage_circle_enable", "circle", "#f4a03c", ""},
    // The controller's pictures (worldmap/touch_controller_menu_stage.h).
    {"buttonDisable", "Sprite/WorldMap/button_disable", "box", "grey", ""},
    {"buttonEnable", "Sprite/WorldMap/button_enable", "box", "#3ca05a", ""},
    {"iconBall", "Sprite/WorldMap/icon_ball", "ball", "white", ""},
    {"iconShield", "Sprite/WorldMap/icon_shield", "shield", "white", ""},
    {"iconSoul", "Sprite/WorldMap/icon_soul", "soul", "white", ""},
    {"blank", "Sprite/WorldMap/blank", "blank", "white", ""},
    {"objectHalloween", "Sprite/WorldMap/object_halloween", "circle", "orange", "Pumpkin"},
    {"objectChristmas", "Sprite/WorldMap/object_christmas", "circle", "#2f8f4a", "Fir"},
    {"objectCNY", "Sprite/WorldMap/object_cny", "circle", "red", "Lantern"},
    {"objectEaster", "Sprite/WorldMap/object_easter", "circle", "purple", "Egg"},
    {"boxYellow", "Sprite/WorldMap/box_yellow", "frame", "yellow", ""},
    // The map's art.
    {"mapGrassland", "Sprite/WorldMap/map_grassland", "picture", "#7cc25c", ""},
    {"mapForest", "Sprite/WorldMap/map_forest", "picture", "#3f7f46", ""},
    {"mapRiver", "Sprite/WorldMap/map_river", "picture", "#4a8fc8", ""},
    {"mapDesert", "Sprite/WorldMap/map_desert", "picture", "#d9b060", ""},
    {"mapSnow", "Sprite/WorldMap/map_snow", "picture", "#d8e8f4", ""},
    {"mapGraveyard", "Sprite/WorldMap/map_graveyard", "picture", "#6a6080", ""},
    {"mapCave", "Sprite/WorldMap/map_cave", "picture", "#7a5a44", ""},
    {"locationFlag", "Sprite/WorldMap/location_flag", "box", "red", ""},
    {"cloudCover", "Sprite/WorldMap/cloud", "box", "#e8ecf4", "Locked"},
    {"decorationShadow", "Sprite/WorldMap/decoration_shadow", "box", "#303038", ""},
};

// Field names are matched with their case, and this table mixes styles: "ButtonEnabled" is found
// here, "buttonEnabled" is not. The letters after BGGrade stand for grades in rising order, C for
// cell_grade_1 up to UR for cell_grade_5. The selectedEnhance numbers run one ahead of the
// materials: 1 is the base, 2 is the first material and 3 the second. Despite its name,
// selectedEnhanceBase is the cover of a cell that cannot be picked; the base item's cover is
// selectedEnhance1.
constexpr FieldSprite kStatus[] = {
    {"plusButtonEnabled", "Sprite/Status/plus_enabled", "box", "#3ca05a", "+"},
    {"plusButtonDisabled", "Sprite/Status/plus_disabled", "box", "grey", "+"},
    {"minusButtonEnabled", "Sprite/Status/minus_enabled", "box", "#c0503c", "-"},
    {"minusButtonDisabled", "Sprite/Status/minus_disabled", "box", "grey", "-"},
    {"ButtonEnabled", "Sprite/Status/button_enabled", "box", "#3c78c8", ""},
    {"ButtonDisabled", "Sprite/Status/button_disabled", "box", "grey", ""},
    {"ButtonEnabledGreen", "Sprite/Status/button_enabled_green", "box", "#3ca05a", ""},
    {"SkillHP", "Sprite/Status/tree_hp", "box", "#803030", "HP"},
    {"SkillHPClicked", "Sprite/Status/tree_hp_clicked", "box", "red", "HP"},
    {"SkillATK", "Sprite/Status/tree_atk", "box", "#805020", "ATK"},
    {"SkillATKClicked", "Sprite/Status/tree_atk_clicked", "box", "orange", "ATK"},
    {"SkillDEF", "Sprite/Status/tree_def", "box", "#304878", "DEF"},
    {"SkillDEFClicked", "Sprite/Status/tree_def_clicked", "box", "blue", "DEF"},
    {"SkillSPD", "Sprite/Status/tree_spd", "box", "#306038", "SPD"},
    {"SkillSPDClicked", "Sprite/Status/tree_spd_clicked", "box", "green", "SPD"},
    // An empty slot's looks: no picture, and the frame without a grade.
    {"blank", "Sprite/Status/blank", "blank", "white", ""},
    {"itemBoxTemplateBase", "Sprite/Status/item_box_base", "frame", "#8c8c96", ""},
    // The inventory: the cells' grade backgrounds, the type icons, the enhancement's
    // covers (the base, the two materials, a cell that cannot be picked) and its marks.
    {"BGGradeC", "Sprite/Status/cell_grade_1", "box", "#3ca05a", ""},
    {"BGGradeUC", "Sprite/Status/cell_grade_2", "box", "#3c78c8", ""},
    {"BGGradeR", "Sprite/Status/cell_grade_3", "box", "#c0503c", ""},
    {"BGGradeSR", "Sprite/Status/cell_grade_4", "box", "#d2b43c", ""},
    {"BGGradeUR", "Sprite/Status/cell_grade_5", "box", "#8c50b4", ""},
    {"typeBall", "Sprite/Status/type_ball", "ball", "white", ""},
    {"typeShield", "Sprite/Status/type_shield", "shield", "white", ""},
    {"typeSoul", "Sprite/Status/type_soul", "soul", "white", ""},
    {"selectedEnhance1", "Sprite/Status/cover_base", "frame", "yellow", "BASE"},
    {"selectedEnhance2", "Sprite/Status/cover_material_1", "frame", "green", "1"},
    {"selectedEnhance3", "Sprite/Status/cover_material_2", "frame", "green", "2"},
    {"selectedEnhanceBase", "Sprite/Status/cover_unusable", "box", "#28283c", ""},
    {"closeSign", "Sprite/Status/close_sign", "circle", "red", "x"},
    {"showEnhanceNumberblank", "Sprite/Status/cover_number_blank", "box", "#28283c", ""},
    {"showEnhanceNumber1", "Sprite/Status/cover_number_1", "frame", "yellow", "BASE"},
};

// Some names here also occur in other tables with other paths. "typeBall" is
// Sprite/Quest/type_ball here but Sprite/Status/type_ball in the status table, so a lookup must go
// to the table of the screen that owns the field.
constexpr FieldSprite kQuest[] = {
    {"buttonDisable", "Sprite/Quest/button_disable", "box", "grey", ""},
    {"buttonEnable", "Sprite/Quest/button_enable", "box", "#3ca05a", ""},
    {"typeBall", "Sprite/Quest/type_ball", "ball", "white", ""},
    {"typeSoul", "Sprite/Quest/type_soul", "soul", "white", ""},
    {"typeShield", "Sprite/Quest/type_shield", "shield", "white", ""},
    {"checklist", "Sprite/Quest/checklist", "circle", "#3ca05a", "Done"},
};

// These paths share the Sprite/UI/ folder with the grade frames, so a new row must not reuse one
// of the grade_ names. "blank" also has rows in the world map, status and info tables, each with
// its own path.
constexpr FieldSprite kPopups[] = {
    {"buttonVideo", "Sprite/UI/button_video", "box", "orange", ""},
    {"tick", "Sprite/UI/tick", "circle", "green", "Got"},
    {"iconGem", "Sprite/UI/icon_gem", "soul", "#40b0f0", "Gems"},
    {"iconTicket", "Sprite/UI/icon_ticket", "box", "#e0a040", "Ticket"},
    {"iconCoin", "Sprite/UI/icon_coin", "circle", "#f0c830", "Gold"},
    {"iconEnergy", "Sprite/UI/icon_energy", "box", "#70d050", "Energy"},
    {"blank", "Sprite/UI/blank", "blank", "white", ""},
    // The settings popup's switches and games-service button.
    {"buttonGreen", "Sprite/UI/button_green", "box", "#3ca05a", ""},
    {"buttonRed", "Sprite/UI/button_red", "box", "#c04040", ""},
    {"iconPlayStoreSignIn", "Sprite/UI/play_store_sign_in", "box", "#3070d0", ""},
    {"iconPlayStoreSignOut", "Sprite/UI/play_store_sign_out", "box", "#707078", ""},
};

// The info screen's pictures: the six pets, the auras of pet grades 5, 4 and 3, the soul
// boxes' grade frames ("5" to "2") and empty looks, the carousel arrows' and the equip
// button's two looks.
constexpr FieldSprite kInfo[] = {
    {"petFalcon", "Sprite/Info/pet_falcon", "body", "red", "Falcon"},
    {"petHound", "Sprite/Info/pet_hound", "body", "red", "Hound"},
    {"petTurtle", "Sprite/Info/pet_turtle", "body", "red", "Turtle"},
    {"petTalos", "Sprite/Info/pet_talos", "body", "yellow", "Talos"},
    {"petQuelzacoatl", "Sprite/Info/pet_quelzalcoatl", "body", "yellow", "Quelzalcoatl"},
    {"petKaizer", "Sprite/Info/pet_kaizer", "body", "purple", "Kaizer"},
    {"auraGradePurple", "Sprite/Info/aura_purple", "circle", "purple", ""},
    {"auraGradeYellow", "Sprite/Info/aura_yellow", "circle", "yellow", ""},
    {"auraGradeRed", "Sprite/Info/aura_red", "circle", "red", ""},
    {"boxGradePurple", "Sprite/Info/box_grade_purple", "frame", "purple", ""},
    {"boxGradeYellow", "Sprite/Info/box_grade_yellow", "frame", "yellow", ""},
    {"boxGradeRed", "Sprite/Info/box_grade_red", "frame", "red", ""},
    {"boxGradeBlue", "Sprite/Info/box_grade_blue", "frame", "blue", ""},
    {"boxBlank", "Sprite/Info/box_blank", "frame", "grey", ""},
    {"blank", "Sprite/Info/blank", "blank", "white", ""},
    {"arrowEnable", "Sprite/Info/arrow_enable", "box", "#3ca05a", ""},
    {"arrowDisable", "Sprite/Info/arrow_disable", "box", "grey", ""},
    {"buttonEnabled", "Sprite/Info/equip_enabled", "box", "#3c78c8", "Equip"},
    {"buttonDisabled", "Sprite/Info/equip_disabled", "box", "grey", "Equipped"},
};

// The shop's pictures: the chest popup's grade backgrounds and lights, the two chests,
// the video icon of a free draw, the tutorial's pointer and the backdrop.
constexpr FieldSprite kShop[] = {
    {"bgItemGreen", "Sprite/Shop/bg_item_green", "box", "green", ""},
    {"bgItemBlue", "Sprite/Shop/bg_item_blue", "box", "blue", ""},
    {"bgItemRed", "Sprite/Shop/bg_item_red", "box", "red", ""},
    {"bgItemYellow", "Sprite/Shop/bg_item_yellow", "box", "yellow", ""},
    {"bgItemPurple", "Sprite/Shop/bg_item_purple", "box", "purple", ""},
    {"lightGreen", "Sprite/Shop/light_green", "circle", "#9ce8a8", ""},
    {"lightBlue", "Sprite/Shop/light_blue", "circle", "#a8d8f8", ""},
    {"lightRed", "Sprite/Shop/light_red", "circle", "#e89890", ""},
    {"lightYellow", "Sprite/Shop/light_yellow", "circle", "#f8e8a0", ""},
    {"lightPurple", "Sprite/Shop/light_purple", "circle", "#d8b8e8", ""},
    {"chestGold", "Sprite/Shop/chest_gold", "box", "#c89030", "Gold Chest"},
    {"chestGem", "Sprite/Shop/chest_gem", "box", "#3090c8", "Gem Chest"},
    {"iconVideo", "Sprite/Shop/icon_video", "box", "orange", "Video"},
    {"tutorialPointer", "Sprite/Shop/tutorial_pointer", "circle", "yellow", "Tap"},
    {"shopBackdrop", "Sprite/Shop/backdrop", "picture", "#24304a", ""},
};

// Shared by the field lookups below. The result is a view of the row's literal, not a copy, so it
// outlives the call.
std::string_view pathOf(std::span<const FieldSprite> table, std::string_view field) {
  // The first match wins, so a second row with the same field would never be found by name, though
  // it would still appear in the table's span. The scan is linear, which suits tables of a few
  // dozen rows.
  for (const FieldSprite& s : table)
    if (s.field == field) return s.path;
  // An unknown field is not an error. The view is empty and its data pointer is null, so test it
  // with empty() before handing the pointer to code that expects a C string.
  return {};
}

}  // namespace

// The span's length comes from the array, so a row added to the table reaches callers without a
// change here.
std::span<const GradeFrame> gradeFrames() { return kGradeFrames; }

// Searches by grade rather than by field, which is why it has its own loop: "gradeRed" finds
// nothing here, "3" does.
std::string_view gradeFramePath(std::string_view grade) {
  for (const GradeFrame& f : kGradeFrames)
    if (f.grade == grade) return f.path;
  // Reached for an empty grade as well, so an item without a grade gets no frame path.
  return {};
}

std::span<const FieldSprite> worldMapSprites() { return kWorldMap; }

// For example, "objectCNY" gives Sprite/WorldMap/object_cny: the field keeps its capitals, the
// path does not.
std::string_view worldMapSprite(std::string_view field) { return pathOf(kWorldMap, field); }

// The generator reads this table after the status rows and before the info rows.
std::span<const FieldSprite> popupSprites() { return kPopups; }

// Popup fields only: "buttonEnable" belongs to the world map's table and gives an empty view here.
std::string_view popupSprite(std::string_view field) { return pathOf(kPopups, field); }

// The rows include separate enabled and disabled looks; choosing between them is left to the
// caller.
std::span<const FieldSprite> statusSprites() { return kStatus; }

// For example, "selectedEnhance2" gives Sprite/Status/cover_material_1, the cover labelled "1".
std::string_view statusSprite(std::string_view field) { return pathOf(kStatus, field); }

// Holds a single checkmark look; an unclaimed quest has no row of its own.
std::span<const FieldSprite> questSprites() { return kQuest; }

// The button fields are "buttonEnable" and "buttonDisable", without the final d that the info
// table uses.
std::string_view questSprite(std::string_view field) { return pathOf(kQuest, field); }

// The auras cover three grades and the box frames four, so not every grade has a row of each kind.
std::span<const FieldSprite> infoSprites() { return kInfo; }

// The field must be spelled as in the table: "petQuelzacoatl" is found, although its path ends in
// pet_quelzalcoatl.
std::string_view infoSprite(std::string_view field) { return pathOf(kInfo, field); }
// Backgrounds and lights each run green, blue, red, yellow, purple, the same order as grades 1 to
// 5.
std::span<const FieldSprite> shopSprites() { return kShop; }

// Takes the field name, not the end of the path: "shopBackdrop" is found, "backdrop" is not.
std::string_view shopSprite(std::string_view field) { return pathOf(kShop, field); }

}  // namespace ScreenSpritePaths
