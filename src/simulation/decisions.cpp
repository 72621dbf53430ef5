#include "simulation/decisions.hpp"

#include <algorithm>

#include "platform/random.hpp"

namespace tarnwick {
namespace {

using Ways = List<Direction>;

// With nowhere new to go and no way back, an adventurer forgets all that it knew and explores from here.
Ways start_afresh(db_adventurer& adv) {
  const bool way_back_blocked = adv.route_length() > 1;
  if (adv.satisfied()) {
    adv.target_type = Adv_target::lost;
    adv.back_yn = false;
  }
  adv.clear_route();
  adv.push_route(place_of(adv));
  Adv::make_adv_know(adv, 0, adv.max_floor + 1);
  adv.know_yn_arr.mark(place_of(adv));

  Ways ways = Adv::judge_dir(adv, Dir_mode::explore);
  if (ways.empty()) return {Direction::stay};
  const bool can_climb = std::ranges::find(ways, Direction::up_stair) != ways.end();
  if (adv.satisfied() && way_back_blocked && can_climb) return {Direction::up_stair};
  return ways;
}

// Into the unknown, unless it is on its way home; failing that, back along its route.
Ways ways_onward(db_adventurer& adv) {
  if (!adv.satisfied() || adv.target_type != Adv_target::retracing) {
    if (Ways ways = Adv::judge_dir(adv, Dir_mode::explore); !ways.empty()) {
      adv.back_yn = false;
      return ways;
    }
  }
  if (adv.route_length() > 1) {
    if (Ways ways = Adv::judge_dir(adv, Dir_mode::retrace); !ways.empty()) {
      adv.back_yn = true;
      return ways;
    }
  }
  return start_afresh(adv);
}

Direction pick(const Ways& ways) {
  return ways[random_pick(ways.count())];
}

}  // namespace

void decide(db_adventurer& adv) {
  const db_dungeon& cell = Dungeon::cell_of(adv);
  if (adv.stat == Adv_stat::afraid) {
    adv.now_dir = pick(Adv::judge_dir(adv, Dir_mode::afraid));
    adv.dir_back_yn = false;
  } else if (cell.area_sort == Room_kind::core && cell.room_hp > 0) {
    adv.now_dir = Direction::stay;
  } else {
    adv.now_dir = pick(ways_onward(adv));
  }
}

}  // namespace tarnwick
