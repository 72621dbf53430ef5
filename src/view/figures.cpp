/*
 * Places the walkers on the map and chooses their pictures. A figure keeps no link to its record:
 * follow and refresh_pic must be handed the record whenever it has changed. An adventurer also
 * animates itself at each tick, which moves its legs and ends the short flashes of being hurt or
 * healed. A worker has no tick of its own here and changes its picture only with its direction.
 */
#include "view/figures.hpp"

#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/sud.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

constexpr int ticks_per_step = 5;
constexpr int blink_ticks = 4;

// Where on the board the middle of an adventurer or a worker is.
Point spot_of(const auto& walker) {
  // Areas count from 1, so the middle of column 3 lies 2.5 room widths from the left.
  const Point centre{(walker.at_x - 0.5) * Main::room_width, (walker.at_y - 0.5) * Main::room_height};
  const Place step = Place{}.toward(walker.now_dir);
  // `dist` is measured from the middle of the area along now_dir; with dir_back_yn it counts the
  // other way, so 10 ahead becomes 10 behind.
  return centre + Point{1.0 * step.x, 1.0 * step.y} * (walker.dir_back_yn ? -walker.dist : walker.dist);
}

const Picture& ring_if(bool shown, const Picture& ring) {
  return shown ? ring : Other_pic::invisible_circle_pic;
}

}  // namespace

Adv_mc::Adv_mc(const db_adventurer& adv)
    : adv_idd_(adv.idd), adv_pro_(adv.pro), adv_dir_(is_side(adv.now_dir) ? adv.now_dir : Direction::down) {
  set_name("figure_" + std::to_string(adv.idd));
  set_scale(0.5);
  // The order is that of drawing: bg_light_ lies under the body, the other lights over it.
  for (Bitmap** layer : {&bg_light_, &body_mc_, &body_light_, &eq_light_, &temp_light_}) {
    *layer = &add_picture(Other_pic::invisible_circle_pic);
  }
  show_step(1);
  refresh_pic(adv);
  follow(adv);
  every_tick([this] { animate(); });
  on_click([this] { toggle_following(); });
}

void Adv_mc::follow(const db_adventurer& adv) {
  centre_on(spot_of(adv));
  const Direction facing = adv.now_dir == Direction::stay ? Direction::down : adv.now_dir;
  // Standing still counts as facing down. A direction that is no side leaves the facing as it was.
  if (!is_side(facing) || facing == adv_dir_) return;
  adv_dir_ = facing;
  if (facing == Direction::up) show_step(1);  // the other turns show with the next step
}

void Adv_mc::refresh_pic(const db_adventurer& adv) {
  // While this is set, show_step leaves the body alone, so the animation can't overwrite the
  // fallen picture.
  fallen_ = adv.stat == Adv_stat::dying || adv.stat == Adv_stat::dead;
  if (fallen_) body_mc_->set_picture(Other_pic::advanturer_dead_pic);
  if (adv.stat == Adv_stat::normal) body_light_->set_picture(Other_pic::invisible_circle_pic);
  if (adv.stat == Adv_stat::leaving) body_light_->set_picture(Other_pic::light_circle_pic);
  if (adv.stat == Adv_stat::afraid) body_light_->set_picture(Other_pic::purple_circle_pic);
  bg_light_->set_picture(ring_if(Adv::trace_idd == adv_idd_, Other_pic::green_circle_pic));
  eq_light_->set_picture(ring_if(adv.eq > 0, Other_pic::eq_light_pic));
}

void Adv_mc::be_hurt() {
  temp_light_->set_picture(Other_pic::red_circle_pic);
  hurt_left_ = blink_ticks;
}

void Adv_mc::be_recover() {
  temp_light_->set_picture(Other_pic::light_green_circle_pic);
  recover_left_ = blink_ticks;
}

void Adv_mc::animate() {
  if (++now_action_ == ticks_per_step) {
    now_action_ = 0;
    // Steps run from 1 to step_count and then start again at 1.
    walk_i_ = walk_i_ % Adventurer_pic::step_count + 1;
    show_step(walk_i_);
  }
  for (int* left : {&hurt_left_, &recover_left_}) {
    // A counter resting at 0 is skipped. One set to 4 reaches 0 at the fourth tick, which clears
    // the light.
    if (*left > 0 && --*left == 0) temp_light_->set_picture(Other_pic::invisible_circle_pic);
  }
}

void Adv_mc::show_step(int step) {
  if (!fallen_) body_mc_->set_picture(Adventurer_pic::adventurer_pic_arr.at(adv_pro_)[adv_dir_][step]);
}

void Adv_mc::toggle_following() const {
  Sud::play(Sud::ok_sound);
  // A second click on the same figure sets 0, for nobody. The green ring isn't changed here:
  // refresh_pic draws it from trace_idd.
  Adv::trace_idd = Adv::trace_idd == adv_idd_ ? 0 : adv_idd_;
  events().refresh_map();
}

Work_devil_mc::Work_devil_mc(const db_work_devil& worker)
    : Bitmap(Work_devil_pic::work_devil_pic_arr.front()) {
  set_scale(0.3);
  follow(worker);
}

void Work_devil_mc::follow(const db_work_devil& worker) {
  // A worker without a side to face keeps its last picture. The picture is set before centring, so
  // that the new one is what gets centred.
  if (is_side(worker.now_dir)) set_picture(Work_devil_pic::work_devil_pic_arr.at(number_of(worker.now_dir)));
  centre_on(spot_of(worker));
}

}  // namespace tarnwick
