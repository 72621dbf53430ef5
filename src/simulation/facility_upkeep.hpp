#pragma once

#include "catalogue/facility.hpp"

namespace tarnwick {

// Traps and lures re-arm, and the production rooms work. When resources run short, the earlier kinds and
// the older rooms are paid for first.
void run_facilities();

// Uses up a full cycle. The next one has to be paid for.
void spend(Facility_kind kind, db_facility& facility);

// Dead dogs are paid for, and come back in time.
void tend_dogs();

}  // namespace tarnwick
