/*
 * Adds the two arrows that turn a list's page. Each keeps the page start worked out when it was
 * made, so `turned` has to lead to the arrows being added afresh.
 */
#include "widgets/pager.hpp"

#include "shell/pictures.hpp"

namespace tarnwick {

void Pager::add_arrows(Group& group, Point left, Point right, int count, Sounds sounds,
                       const Action& turned) {
  const auto turn_to = [&](int start, bool possible, Sud::Sound sound) {
    return [this, start, possible, sound, turned] {
      if (!possible) return;
      Sud::play(sound);
      page_start_ = start;
      turned();
    };
  };
  // With 25 entries in pages of 10, a start of 20 leads back to 10, while 30 is past the end and
  // does nothing.
  const int previous = page_start_ - page_size_;
  const int next = page_start_ + page_size_;
  group.add_button(Other_pic::btn_arrow_left_pic, left, turn_to(previous, previous >= 0, sounds.back));
  group.add_button(Other_pic::btn_arrow_right_pic, right, turn_to(next, next < count, sounds.forward));
}

}  // namespace tarnwick
