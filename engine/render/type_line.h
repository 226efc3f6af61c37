#pragma once
// A line typed out into a text, as dialogues show it: the text cleared, then one
// character (code point) a frame, the first at once, with a typing sound looping
// meanwhile. `typing` is true from the start until the frame after the last character
// (an empty line ends at once). Run it as a routine of the behaviour that owns the text,
// the flag and the sound, so that it stops with them:
//
//   vel::Routine EngineCover::TypeSentence(std::string s) {
//     return vel::typeLine(dialogDesc, std::move(s), isType, soundTyping);
//   }
#include <string>

#include "engine/core/routine.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"

namespace vel {

Routine typeLine(Text* text, std::string line, bool& typing, AudioSource* sound);

}  // namespace vel
