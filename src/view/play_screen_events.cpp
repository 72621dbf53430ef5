// What the play screen does when the rules report something.

#include <array>

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "view/play_screen.hpp"

namespace tarnwick {

// Also called by the screen itself, for met goals and failed saves, so those hints get the same
// sound and limits as the ones from the rules.
void Play_screen::make_new_hint(Hint_kind kind, const std::string& text, int target, Place place) {
  tray_->make_new_hint(kind, text, target, place);
}

void Play_screen::room_built() {
  Sud::play(Sud::system_sound);
}

void Play_screen::battle_sound(Battle_sound sound) {
  // Indexed by the number of the Battle_sound, so the order here must match the order of that
  // enum. A sound added there needs its entry at the same position.
  constexpr std::array<Sud::Sound, battle_sound_count> sounds{
      Sud::normal_atk_sound, Sud::trap_sound,       Sud::creature_dead_sound,
      Sud::man_dead_sound,   Sud::room_atk_sound,   Sud::room_break_sound,
      Sud::teleport_sound,   Sud::manyhappen_sound, Sud::magic_trap_sound};
  Sud::play_battle(sounds.at(number_of(sound)));
}

void Play_screen::music_fade_began() {
  // Keeps the volume at which the fade starts; music_faded counts down from it.
  Sud::temp_vocontrol_music = Sud::vocontrol_music;
}

void Play_screen::music_faded(int steps) {
  // Steps count from the start of the fade, not from the last call: with 8 kept, steps of 1, 2 and
  // 3 give 7, 6 and 5. The player's own setting in vocontrol_music is not touched.
  Sud::apply_music_volume(Sud::temp_vocontrol_music - steps);
}

void Play_screen::half_day_began() {
  Sud::stop_music();
  // The fade has left the volume lowered, so it is applied afresh before the next theme starts.
  Sud::apply_music_volume();
  // Recorded at once: the auto-save that follows must not bring back the theme that has just ended.
  Sud::now_bg = Main::daytime_yn ? Theme::day : Theme::night;
  Sud::change_bg(0, Sud::now_bg);
}

void Play_screen::auto_save_due() {
  services_.auto_save();
}

void Play_screen::tell_save_failed(const std::string& why) {
  // The reason goes on a line of its own. A plain hint draws a fixed picture, so it needs no
  // target and no place.
  make_new_hint(Hint_kind::plain, Lang::text_save_failed + "\n" + why, 0, {});
}

void Play_screen::adventurer_appeared(const db_adventurer& adv) {
  map_->lower(map_->add_adventurer(adv));
}

void Play_screen::adventurer_moved(const db_adventurer& adv) {
  // An adventurer without a figure on the map gives null here, and the report is then passed over.
  // The handlers below treat missing figures and tiles the same way.
  if (Adv_mc* figure = map_->adventurer(adv.idd)) figure->follow(adv);
}

void Play_screen::adventurer_changed(const db_adventurer& adv) {
  // Changes the looks only; a change of place comes through adventurer_moved.
  if (Adv_mc* figure = map_->adventurer(adv.idd)) figure->refresh_pic(adv);
}

void Play_screen::adventurer_hurt(int idd) {
  if (Adv_mc* figure = map_->adventurer(idd)) figure->be_hurt();
}

void Play_screen::adventurer_helped(int idd) {
  if (Adv_mc* figure = map_->adventurer(idd)) figure->be_recover();
}

void Play_screen::worker_moved(const db_work_devil& worker) {
  if (Work_devil_mc* figure = map_->worker(worker.idd)) figure->follow(worker);
}

void Play_screen::gauge_changed(Place place, int slot, Gauge gauge) {
  // The report names a place, and only a tile that the map can find for it is updated.
  if (Room_mc* tile = map_->tile(place)) tile->refresh_bar(slot, gauge);
}

void Play_screen::dog_changed(const db_doggy& dog) {
  // A dog has no figure to look up here; it is drawn by the tile of the area where it stands.
  if (Room_mc* tile = map_->tile(place_of(dog))) tile->refresh_point(dog);
}

void Play_screen::room_struck(Place place) {
  if (Room_mc* tile = map_->tile(place)) tile->refresh_room_hp();
}

void Play_screen::item_removed(Place place) {
  if (Room_mc* tile = map_->tile(place)) tile->remove_eq();
}

void Play_screen::block_laid(Place place, int block) {
  if (Room_mc* tile = map_->tile(place)) tile->add_new_block(block);
}

}  // namespace tarnwick
