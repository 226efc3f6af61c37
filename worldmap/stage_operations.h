/*
 * Lists the stage operations once, as macros that apply a caller's macro X to each name and
 * number. The lists put nothing between the entries, so X must bring its own semicolons or commas.
 * A stage added or renamed here changes in each expansion together, which keeps declarations,
 * bodies and button bindings in step. The two lists join without gap or overlap at 80 and 81.
 */
#pragma once
// The 140 stage buttons' operations, X(name, global stage number): stage1 .. stage80 on
// the world-map controller, stage081 .. stage140 (three digits) on its companion
// TouchControllerMenuStageSelect. Each list is expanded into the declarations, the
// one-line bodies and the table the scene binds the buttons by.

#define VELLICOR_MAP_STAGES_ON_CONTROLLER(X) \
  X(stage1, 1) X(stage2, 2) X(stage3, 3) X(stage4, 4) X(stage5, 5) X(stage6, 6) X(stage7, 7) \
  X(stage8, 8) X(stage9, 9) X(stage10, 10) X(stage11, 11) X(stage12, 12) X(stage13, 13) X(stage14, 14) \
  X(stage15, 15) X(stage16, 16) X(stage17, 17) X(stage18, 18) X(stage19, 19) X(stage20, 20) X(stage21, 21) \
  X(stage22, 22) X(stage23, 23) X(stage24, 24) X(stage25, 25) X(stage26, 26) X(stage27, 27) X(stage28, 28) \
  X(stage29, 29) X(stage30, 30) X(stage31, 31) X(stage32, 32) X(stage33, 33) X(stage34, 34) X(stage35, 35) \
  X(stage36, 36) X(stage37, 37) X(stage38, 38) X(stage39, 39) X(stage40, 40) X(stage41, 41) X(stage42, 42) \
  X(stage43, 43) X(stage44, 44) X(stage45, 45) X(stage46, 46) X(stage47, 47) X(stage48, 48) X(stage49, 49) \
  X(stage50, 50) X(stage51, 51) X(stage52, 52) X(stage53, 53) X(stage54, 54) X(stage55, 55) X(stage56, 56) \
  X(stage57, 57) X(stage58, 58) X(stage59, 59) X(stage60, 60) X(stage61, 61) X(stage62, 62) X(stage63, 63) \
  X(stage64, 64) X(stage65, 65) X(stage66, 66) X(stage67, 67) X(stage68, 68) X(stage69, 69) X(stage70, 70) \
  X(stage71, 71) X(stage72, 72) X(stage73, 73) X(stage74, 74) X(stage75, 75) X(stage76, 76) X(stage77, 77) \
  X(stage78, 78) X(stage79, 79) X(stage80, 80)

// At 20 stages a location, this list covers locations 5 to 7: 81 is stage 1 of location 5 and 140
// is stage 20 of location 7. The number is written apart from the name because 081 is no valid C++
// literal: a leading zero means octal, which has no digit 8. Each line but the last needs its
// closing backslash, or the macro ends early.
#define VELLICOR_MAP_STAGES_ON_SELECT(X) \
  X(stage081, 81) X(stage082, 82) X(stage083, 83) X(stage084, 84) X(stage085, 85) \
  X(stage086, 86) X(stage087, 87) X(stage088, 88) X(stage089, 89) X(stage090, 90) \
  X(stage091, 91) X(stage092, 92) X(stage093, 93) X(stage094, 94) X(stage095, 95) \
  X(stage096, 96) X(stage097, 97) X(stage098, 98) X(stage099, 99) X(stage100, 100) \
  X(stage101, 101) X(stage102, 102) X(stage103, 103) X(stage104, 104) X(stage105, 105) \
  X(stage106, 106) X(stage107, 107) X(stage108, 108) X(stage109, 109) X(stage110, 110) \
  X(stage111, 111) X(stage112, 112) X(stage113, 113) X(stage114, 114) X(stage115, 115) \
  X(stage116, 116) X(stage117, 117) X(stage118, 118) X(stage119, 119) X(stage120, 120) \
  X(stage121, 121) X(stage122, 122) X(stage123, 123) X(stage124, 124) X(stage125, 125) \
  X(stage126, 126) X(stage127, 127) X(stage128, 128) X(stage129, 129) X(stage130, 130) \
  X(stage131, 131) X(stage132, 132) X(stage133, 133) X(stage134, 134) X(stage135, 135) \
  X(stage136, 136) X(stage137, 137) X(stage138, 138) X(stage139, 139) X(stage140, 140)
