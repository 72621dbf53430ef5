/*
 * Resolves the blows between an adventurer and the monsters or dog of a room. In each exchange the
 * room's side strikes first, through `wound`, and the adventurer answers only if it is still
 * alive. Damage comes from `get_damage`, and the two `kill` functions do the bookkeeping of a
 * death. An adventurer that falls is only marked as dying here; its drops and removal are left to
 * later steps.
 */
#include "simulation/fights.hpp"

#include <algorithm>

#include "catalogue/equipment.hpp"
#include "shell/arithmetic.hpp"
#include "simulation/damage.hpp"
#include "simulation/drops.hpp"
#include "world/facilities.hpp"

namespace tarnwick {
namespace {

// Life steal: gives back `percent` of the damage dealt, up to `full` hit points.
void vampire(int& hp, int full, int damage, int percent) {
  if (percent <= 0) return;
  add_to(hp, percent_of(damage, percent));
  hp = std::min(hp, full);
}

void monster_strikes(db_monster& monster, db_adventurer& adv) {
  // Capped at what is left, so experience and life steal count only hit points really taken: a
  // blow of 50 at 12 hit points counts as 12.
  const int damage = std::min(get_damage(monster, adv), adv.hp);
  wound(adv, damage);
  Monster::get_expp(monster, adv, damage);

  const int full = Monster::full_hp(monster);
  vampire(monster.hp, full, damage, Func_talent::judge_talent_sort(Talent_sort::life_steal, monster));
  vampire(monster.hp, full, damage, Dungeon::cell_of(monster).effect(Effect::c_vampire));
}

// The death counts even if the monster rises again at once.
void kill(db_monster& monster, db_adventurer& killer) {
  add_to(monster.dead_time, 1);
  Adv::get_sati(killer, Sati_kind::creature_killed, monster.lv);
  creature_drop_resource();
  monster.running_time = 0;

  const bool rises = Func_talent::judge_talent_sort(Talent_sort::rise_again, monster) > 0;
  monster.hp = rises ? Monster::full_hp(monster) : 0;
  // The slot flag must agree with `hp`, since `fight_monsters` asks the cell whether a monster
  // still holds the adventurer.
  Dungeon::cell_of(monster).have_monster_yn_arr[monster.at_order] = rises;
}

void adventurer_strikes(db_adventurer& adv, db_monster& monster) {
  const int damage = std::min(get_damage(adv, monster), monster.hp);
  monster.hp -= damage;
  if (!monster.alive()) kill(monster, adv);
  vampire(adv.hp, adv.max_hp, damage, Equipment::item(adv.eq).a_vampire);
}

void exchange_blows(db_monster& monster, db_adventurer& adv, Battle_sounds& sounds) {
  sounds.raise(Battle_sound::fight, adv);
  monster_strikes(monster, adv);
  if (adv.hp > 0) adventurer_strikes(adv, monster);
  // One that rose again in `kill` is alive here, so it makes no death sound.
  if (!monster.alive()) sounds.raise(Battle_sound::creature_dead, monster);
  show_gauge(monster);
}

void kill(db_doggy& dog, db_adventurer& killer) {
  add_to(Main::doggy_dead, 1);
  Adv::get_sati(killer, Sati_kind::dog_killed);
  // Cleared so that `revive` has to be paid for again; with `running_time` at 0 the full wait
  // starts over.
  dog.doggy_running_yn = false;
  dog.live_yn = false;
  dog.running_time = 0;
  doggy_drop_resource();
  if (is_shown(dog)) events().dog_changed(dog);
}

}  // namespace

bool fight_monsters(db_adventurer& adv, int most, Battle_sounds& sounds) {
  const db_dungeon& cell = Dungeon::cell_of(adv);
  if (!cell.has_monster()) return false;

  // They strike in the order of the roster, whichever slots they hold.
  for (db_monster& monster : Monster::monster_arr) {
    if (place_of(monster) != place_of(adv) || !monster.alive()) continue;
    exchange_blows(monster, adv, sounds);
    // Only exchanges use up `most`, which must start above 0: from 0 the countdown would skip the
    // test and no longer limit the fight.
    if (--most == 0 || adv.hp <= 0) break;
  }
  // Asked again after the fight: once the last monster has fallen, the adventurer is no longer
  // kept busy by them.
  return cell.has_monster();
}

bool fight_dog(db_adventurer& adv, Battle_sounds& sounds) {
  const auto kennel = dogs_at(place_of(adv));
  const auto dog =
      std::ranges::find_if(kennel, [](const db_doggy& one) { return one.open_yn && one.live_yn; });
  if (dog == kennel.end()) return false;

  sounds.raise(Battle_sound::fight, adv);
  wound(adv, get_damage(*dog, adv));
  if (adv.hp > 0) {
    add_to(dog->hp, -get_damage(adv, *dog));
    if (dog->hp <= 0) kill(*dog, adv);
  }
  return true;
}

void wound(db_adventurer& adv, int damage) {
  add_to(adv.hp, -static_cast<double>(damage));  // a trap may strike one that is dying already
  if (adv.hp <= 0) {
    adv.stat = Adv_stat::dying;
  } else if (is_shown(adv)) {
    // Only a survivor is reported as hurt; for the dying, `close_turn` takes over.
    events().adventurer_hurt(adv.idd);
  }
}

}  // namespace tarnwick
