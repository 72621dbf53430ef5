#pragma once

#include "catalogue/place.hpp"

// Moving the player's items about, with their effects and their reputation.
namespace tarnwick {

// Lays item `eq`, which the player owns, in an area. It leaves its old area; what lay here goes into store.
void place_item(int eq, Place place);

// Puts the item of an area into store, still owned. Returns its number, or 0 if none lay there.
int take_item_off(Place place);

}  // namespace tarnwick
