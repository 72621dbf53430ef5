/*
 * Shows the tutorials one at a time, each as a band of text with arrows that point at things on
 * the screen. `stage_start` drops a request that is not due, and otherwise marks it in
 * `Main::new_event_arr` and queues it. `show_next` opens the front of the queue as a `Lesson`,
 * whose closing calls `show_next` again until the queue is empty.
 */
#include "widgets/message_many.hpp"

#include <array>

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"

namespace tarnwick {
namespace {

// These may come at any time. Every other tutorial waits until the one before it has been shown.
constexpr std::array standing_alone{Tutorial::game_started,        Tutorial::build_menu_opened,
                                    Tutorial::monster_room_chosen, Tutorial::order_placed,
                                    Tutorial::roster_opened,       Tutorial::kind_grid_opened,
                                    Tutorial::kind_card_opened,    Tutorial::ranking_opened};

// Both pages are included and count from 1. A tutorial may have several rows:
// `throne_opened_again` has one arrow on pages 1 to 4 and another on 5 and 6.
struct Arrow {
  Tutorial tutorial;
  int first_page;
  int last_page;
  Point place;  // of the picture's corner: from the tutorial's board if it has one, otherwise on the screen
};

constexpr Arrow arrows[]{
    {Tutorial::game_started, 1, 2, {30, 15}},
    {Tutorial::build_menu_opened, 1, 4, {145, 70}},
    {Tutorial::build_menu_opened, 1, 4, {225, 70}},
    {Tutorial::build_menu_opened, 1, 4, {305, 70}},
    {Tutorial::order_placed, 4, 4, {40, 15}},
    {Tutorial::throne_opened, 2, 2, {200, 80}},
    {Tutorial::roster_opened, 3, 3, {650, 418}},
    {Tutorial::roster_opened_to_place, 1, 6, {300, 75}},
    {Tutorial::roster_opened_to_place, 1, 6, {600, 15}},
    {Tutorial::monster_card_opened, 3, 3, {425, -30}},
    {Tutorial::throne_opened_again, 1, 4, {200, 280}},
    {Tutorial::throne_opened_again, 5, 6, {100, 220}},
    {Tutorial::item_list_opened_to_place, 1, 3, {200, 40}},
    {Tutorial::item_card_opened, 2, 3, {30, 140}},
    {Tutorial::trap_opened, 1, 2, {10, 85}},
    {Tutorial::kennel_opened, 1, 6, {200, 85}},
    {Tutorial::map_after_kennel, 2, 3, {560, 15}},
    {Tutorial::map_after_kennel, 4, 5, {370, 15}},
    {Tutorial::map_after_kennel, 6, 6, {30, 220}},
};

// The tutorial before is the one numbered one lower, so the order of the enumerators is the order
// of the lessons: `throne_opened` is 6 and waits for `build_menu_closed`, 5. An enumerator moved
// or inserted changes what its neighbours wait for.
bool is_due(Tutorial tutorial) {
  if (!Main::newbie_hint_yn || Main::new_event_arr[tutorial] != 0) return false;
  return std::ranges::count(standing_alone, tutorial) > 0 ||
         Main::new_event_arr[number_of(tutorial) - 1] == 1;
}

// One tutorial. A click anywhere turns its page.
class Lesson : public Panel {
 public:
  Lesson(Tutorial tutorial, Point board) : Panel(Shade::light), tutorial_(tutorial), board_(board) {
    set_name("tutorial");
    // The count goes up before the test: with three pages, the first two clicks show pages 2 and
    // 3, and the third closes the lesson.
    on_click(with_sound(Sud::ok_sound, [this] { ++count_i_ <= pages().count() ? redraw() : close(); }));
  }

 private:
  const Lang::Texts& pages() const { return Lang::text_new_arr[tutorial_]; }

  void show_board() override {
    constexpr double band_height = 120;
    constexpr double rim = 4;
    const double width = Main::s_width;
    // The band stands one rim above the bottom edge. The white rectangle is taller by a rim above
    // and below, so it shows as a line along both sides of the black one.
    const double top = Main::s_height - band_height - rim;
    page()
        .add_rect({0, top - rim, width, band_height + 2 * rim}, white)
        .fill({0, top, width, band_height}, black);

    for (const Arrow& arrow : arrows) {
      if (arrow.tutorial == tutorial_ && arrow.first_page <= count_i_ && count_i_ <= arrow.last_page) {
        page().add_picture(Other_pic::point_arrow_pic, board_ + arrow.place);
      }
    }

    page().add_picture(Other_pic::creature_block_pic, {20, top + 20});
    page().add_picture(Other_pic::devilking_pic, {20, top + 20});
    page().add_text(pages()[count_i_], Text::textfo24_whi,
                    {.x = 110,
                     .y = top + 10,
                     .width = width - 200,
                     .height = band_height - 10,
                     .overflow = Overflow::wrap});
  }

  Tutorial tutorial_;
  Point board_;
  int count_i_ = 1;  // the page shown
};

}  // namespace

void Message_many::stage_start(Tutorial tutorial, Point board) {
  if (!is_due(tutorial)) return;
  // Marked when it is queued, not when it is shown, so that a second call can't queue it again
  // while it waits, and the tutorial after it can already queue behind it.
  Main::new_event_arr[tutorial] = 1;
  waiting_.push_back({tutorial, board});
  if (idle()) show_next();
}

void Message_many::show_next() {
  if (waiting_.empty()) return;
  const auto [tutorial, board] = waiting_.front();
  waiting_.pop_front();
  // `open_layer` has already added the action that lowers the count of layers. Actions run in the
  // order given, so the box is idle again when `show_next` runs, and stays so if nothing waits.
  open_layer<Lesson>(tutorial, board).on_close([this] { show_next(); });
}

}  // namespace tarnwick
