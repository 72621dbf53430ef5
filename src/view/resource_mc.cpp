/*
 * Shows four resources on a small board and brings their amounts up to date at intervals. Each
 * refresh also caps the stored values, so this view changes game state as well as showing it.
 */
#include "view/resource_mc.hpp"

#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {

Resource_mc::Resource_mc() {
  add_picture(Other_pic::resource_board_pic);
  const auto add_amount = [this](Resource resource, const Picture& icon, Point position) {
    // The amount is placed by the bounds of the icon as scaled, and stays level with it.
    const Rect beside = add_picture(icon, position, 0.7).bounds();
    amounts_[resource] =
        &add_text(std::to_string(Main::get_r_value(resource)), Text::textfo20_bla,
                  {beside.right() + 2, beside.y, 62, beside.height, Align::right, Overflow::shrink, true});
  };
  add_amount(Resource::bone, Other_pic::bone_pic, {9, 10});
  add_amount(Resource::soul, Other_pic::soul_pic, {107, 10});
  add_amount(Resource::resentment, Other_pic::resentment_pic, {9, 46});
  add_amount(Resource::research_point, Other_pic::research_point_pic, {107, 46});

  every_tick([this] {
    // Counts faster at higher speed: if fps_num is 30, speed 1 refreshes every 30 ticks and speed
    // 2 every 15.
    timer_ += Main::run_speed;
    if (timer_ >= Main::fps_num) refresh();
  });
}

void Resource_mc::refresh() {
  timer_ = 0;
  for (int slot = 1; slot <= resource_count; ++slot) {
    const Resource resource{slot};
    if (Main::get_r_value(resource) > Main::max_resource) Main::set_r_value(resource, Main::max_resource);
    // Food is capped like the rest but has no text on this board, so its entry in amounts_ must
    // not be used.
    if (resource != Resource::food) amounts_[resource]->set_text(short_number(Main::get_r_value(resource)));
  }
}

}  // namespace tarnwick
