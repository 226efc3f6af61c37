#pragma once
// Where things lie on the world map, a stand-in layout from a few constants: the
// viewport between the navigation bar and the menu header, seven bands of the scrolled
// map (the grassland at the bottom), twenty stage buttons on a path through each band,
// and the flag where each location from the forest on begins. Positions on the map are
// from its lower left corner; the map opens scrolled to its bottom (position 0), and a
// lower position shows a higher part of it.
#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace WorldGeometry {

inline constexpr float kNavigationBarHeight = 100;
inline constexpr float kHeaderHeight = 80;  // the menu header's bar
inline constexpr vel::Rect kViewport{0, kNavigationBarHeight, vel::kScreenWidth,
                                     vel::kScreenHeight - kNavigationBarHeight - kHeaderHeight};
inline constexpr int kBands = 7;
inline constexpr float kBandHeight = 800;
inline constexpr float kMapHeight = kBandHeight * kBands;
// The stage path of a band: rows of five from the bottom up, left to right, then back.
inline constexpr int kStagesPerRow = 5;
inline constexpr float kFirstRow = 110;
inline constexpr float kRowStep = 160;
inline constexpr float kFirstColumn = 70;
inline constexpr float kColumnStep = 100;
inline constexpr float kStageButtonSize = 84;
inline constexpr float kFlagRise = 40;     // a flag above its band's lower edge
inline constexpr float kMarkerHeight = 390;  // coorFlag above the viewport's lower edge

// The centre of stage 1..20 within its band, from the band's lower left corner.
vel::Vec2 stageInBand(int stage);
// The centre of global stage 1..140 on the map.
vel::Vec2 stageOnMap(int global);
// The height on the map of location 1..7's band's lower edge, and of its flag.
float bandBottom(int location);
float flagHeight(int location);
// The lowest scroll position: the top of the map in view.
inline constexpr float kLowestScroll = -(kMapHeight - kViewport.height);

}  // namespace WorldGeometry
