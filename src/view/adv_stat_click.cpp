/*
 * Shows a random tip, or the card of the adventurer whom Adv::trace_idd names, and decides between
 * them at every tick. The record is looked up by its id each time and no pointer to it is kept, so
 * the strip falls back to a tip once the adventurer can't be found. A switch empties content_ and
 * builds it anew; in between, refresh_adv_info rewrites the bars and texts that card_ points to.
 * Those pointers may be used only while shown_idd_ is not 0, because clearing content_ removes
 * their targets.
 */
#include "view/adv_stat_click.hpp"

#include <fmt/core.h>

#include "catalogue/equipment.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

constexpr int ticks_per_tip = 20 * Main::fps_num;

std::string random_tip() {
  Lang::Texts notice_arr = Lang::text_notice_arr;
  // The extra tips must be in the list before the pick below, which draws its index from the
  // count.
  if (Main::on_desktop()) {
    notice_arr.push(Lang::text_notice_wheel_size);
    notice_arr.push(Lang::text_notice_hint_cancel);
  }
  return notice_arr[random_pick(notice_arr.count())];
}

const Picture& icon_of(Carrier_effect effect) {
  return Adv_Effect_pic::adv_effect_pic_arr.at(number_of(effect));
}

// Beside an icon.
Text_field& add_value(Group& ability, double width, double y = 0) {
  return ability.add_text("", Text::textfo20_bla,
                          {.x = 34, .y = y, .width = width, .overflow = Overflow::shrink});
}

Gauge_bar& add_bar(Group& ability, const Picture& colour) {
  return ability.add<Gauge_bar>(Point{34, 25}, Gauge_bar::Length::long_bar, colour);
}

}  // namespace

Adv_stat_click::Adv_stat_click() {
  add_picture(Other_pic::add_info_board_pic);
  // The background is added outside this group, so clearing the content leaves it in place. The
  // group must exist before show_notice, which clears it.
  content_ = &add_group();
  show_notice();
  every_tick([this] { tick(); });
}

void Adv_stat_click::tick() {
  const db_adventurer* followed = Adv::trace_idd != 0 ? Adv::find(Adv::trace_idd) : nullptr;
  if (followed == nullptr) {
    notice_count_ = (notice_count_ + 1) % ticks_per_tip;
    // A card that has lost its adventurer gives way at once; a tip waits for the count to wrap to
    // 0. The count isn't reset by a card, so the first tip after one may stay for less than a full
    // turn.
    if (shown_idd_ != 0 || notice_count_ == 0) show_notice();
    return;
  }

  if (shown_idd_ != followed->idd) show_adv_info(*followed);
  // Counts game time: at a run_speed of 2 the card is refreshed after half as many ticks as at 1.
  adv_info_counter_ += Main::run_speed;
  if (adv_info_counter_ >= Main::fps_num) {
    adv_info_counter_ = 0;
    refresh_adv_info(*followed);
  }
}

void Adv_stat_click::show_notice() {
  shown_idd_ = 0;
  content_->clear();
  const Picture& board = Other_pic::add_info_board_pic;
  content_->add_text(random_tip(), Text::textfo18_bla,
                     {.x = 10,
                      .y = 5,
                      .width = board.width() - 20,
                      .height = board.height() - 20,
                      .overflow = Overflow::wrap,
                      .middle = true});
}

void Adv_stat_click::show_adv_info(const db_adventurer& adv) {
  shown_idd_ = adv.idd;
  content_->clear();
  content_->add_picture(Adventurer_pic::adventurer_pic_arr.at(adv.pro)[Direction::down][1], {12, 18});
  add_star(*content_, {50, 8}, adv.star);
  content_->add_text(adv.namee, Text::textfo20_bla,
                     {.x = 84, .y = 9, .width = 146, .overflow = Overflow::shrink});
  content_->add_text(fmt::format("Lv {}", adv.lv), Text::textfo20_bla,
                     {.x = 84, .y = 45, .width = 146, .overflow = Overflow::shrink});
  if (adv.eq > 0) content_->add_picture(Equipment_pic::eq_pic_arr[adv.eq], {49, 43});

  Group& hp = add_ability(Ability::hp, icon_of(Carrier_effect::a_hp), {236, 9});
  // The values start as empty texts and are filled by the refresh at the end.
  card_.hp = &add_value(hp, 116, -3);
  card_.hp_bar = &add_bar(hp, Other_pic::green_bar_2_pic);
  Group& sati = add_ability(Ability::sati, Other_pic::sati_pic, {236, 45});
  card_.sati = &add_value(sati, 116, -3);
  card_.sati_bar = &add_bar(sati, Other_pic::blue_bar_2_pic);
  card_.atk = &add_value(add_ability(Ability::atk, icon_of(Carrier_effect::a_atk), {392, 9}), 62);
  card_.def = &add_value(add_ability(Ability::def, icon_of(Carrier_effect::a_def), {392, 45}), 62);
  // Comes last, because it writes through all six pointers of card_.
  refresh_adv_info(adv);
}

Group& Adv_stat_click::add_ability(Ability ability, const Picture& icon, Point position) {
  Group& group =
      content_->add_button(icon, position, [ability] { boxes().Msg_effect.show_message(ability); });
  group.set_name(fmt::format("adv_{}", number_of(ability)));
  return group;
}

void Adv_stat_click::refresh_adv_info(const db_adventurer& adv) {
  const db_equipment& item = Equipment::item(adv.eq);
  card_.hp_bar->refresh_bar(adv.hp, adv.max_hp);
  card_.sati_bar->refresh_bar(adv.sati, adv.sati_point);
  card_.hp->set_text(fmt::format("{}/{}", adv.hp, adv.max_hp));
  card_.sati->set_text(fmt::format("{}/{}", adv.sati, adv.sati_point));
  // The item's bonus is added as a double and the sum is converted once, so the card shows the
  // strength with equipment included.
  card_.atk->set_text(std::to_string(to_int(1.0 * adv.atk + item.a_atk)));
  card_.def->set_text(std::to_string(to_int(1.0 * adv.def + item.a_def)));
}

}  // namespace tarnwick
