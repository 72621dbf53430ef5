/*
 * Runs the paid cycles of rooms, traps and dogs. `charge` pays once, adds time on each pass and
 * reports a full cycle only on a pass after the one that filled it. Production rooms then
 * `deliver` and `spend`, while other kinds stay full until `spend` is called for them. A cost that
 * cannot be met is tried again on the next pass.
 */
#include "simulation/facility_upkeep.hpp"

#include "shell/arithmetic.hpp"
#include "simulation/drops.hpp"
#include "simulation/showing.hpp"
#include "world/facilities.hpp"

namespace tarnwick {
namespace {

// Pays for a cycle and counts it up. True if it was already full.
bool charge(Facility_kind kind, db_facility& facility) {
  if (!facility.running_yn) {
    if (!cost_of(kind, facility).try_pay()) return false;
    facility.running_yn = true;
  }
  if (facility.running_time >= period_of(kind, facility)) return true;

  facility.running_time += Main::run_speed;
  show_gauge(kind, facility);
  return false;
}

// False if there is nobody to take what the cycle made: the room then stays full.
bool deliver(Facility_kind kind, const db_facility& room) {
  if (kind == Facility_kind::alchemy) {
    collect(Resource::research_point, Func::alchemy_points);
  } else if (kind == Facility_kind::farm) {
    collect(Resource::food, Func::farm_food);
  } else {
    db_monster* pupil = Monster::find(room.target_no);
    if (pupil == nullptr) return false;
    const int expp = kind == Facility_kind::training ? Func::training_expp : Func::trainingS_expp;
    // A dead pupil learns nothing, yet the cycle still counts as delivered and is used up.
    if (pupil->alive()) Monster::get_pure_expp(*pupil, expp);
  }
  return true;
}

void produce(Facility_kind kind, db_facility& room) {
  // Checked before `charge`, so a training room with no pupil set neither pays nor gains time.
  if (is_training(kind) && room.target_no == 0) return;
  if (Dungeon::cell_of(room).room_hp <= 0) return;
  if (charge(kind, room) && deliver(kind, room)) spend(kind, room);
}

void revive(Dog_kind kind, db_doggy& dog) {
  if (!dog.doggy_running_yn) {
    if (!cost_of(kind, dog).try_pay()) return;
    dog.doggy_running_yn = true;
  }
  add_to(dog.running_time, Main::run_speed);
  if (dog.running_time < period_of(kind, dog)) return;

  dog.hp = dog_type(kind).hp;
  // `doggy_running_yn` and `running_time` are left as they are: `kill` resets both when the dog
  // next dies.
  dog.live_yn = true;
  if (is_shown(dog)) events().dog_changed(dog);
}

}  // namespace

void run_facilities() {
  for (int number = 1; number <= facility_kind_count; ++number) {
    const auto kind = static_cast<Facility_kind>(number);
    for (db_facility& facility : facility_type(kind).records) {
      if (is_production(kind)) {
        produce(kind, facility);
      } else {
        charge(kind, facility);
      }
    }
  }
}

void spend(Facility_kind kind, db_facility& facility) {
  // Time beyond the period is dropped: with a period of 100 and steps of 3, 102 goes to 0.
  facility.running_time = 0;
  facility.running_yn = false;
  show_gauge(kind, facility);
}

void tend_dogs() {
  for (const Dog_kind kind : {Dog_kind::first, Dog_kind::second}) {
    for (db_doggy& dog : dog_type(kind).records) {
      if (!dog.live_yn) revive(kind, dog);
    }
  }
}

}  // namespace tarnwick
