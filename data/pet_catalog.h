#pragma once
// The six pets a player starts with (none owned): the default content of "/pet.wps".
#include <vector>

#include "data/item.h"

namespace PetCatalog {

// A fresh copy of the six pets, list index == PetOwn::id.
std::vector<PetOwn> defaultPets();

}  // namespace PetCatalog
