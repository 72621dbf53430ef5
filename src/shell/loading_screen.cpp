/*
 * Works through the picture libraries strictly one at a time: load_pic starts a load for each
 * file, loading_ok gathers the arrivals, and the last of them leads to loading_end, which
 * publishes the set and moves on. Once the last library is published, finished_ is called.
 */
#include "shell/loading_screen.hpp"

#include <fmt/core.h>

#include "platform/clock.hpp"
#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"
#include "shell/text.hpp"

namespace tarnwick {

Loading_screen::Loading_screen(Action finished) : finished_(std::move(finished)) {
  Text_box line{.y = (Main::s_height - 40) / 2.0, .width = 1.0 * Main::s_width, .align = Align::centre};
  add_text("Loading...", Text::textfo40_whi, line);
  line.y += 50;
  complete_num_text_ = &add_text("", Text::textfo24_whi, line);
  load_pic();
}

void Loading_screen::load_pic() {
  const std::vector<std::string>& files = libraries_[current_].files;
  complete_num_text_->set_text("0%");
  // Sized before the loads begin, as loading_ok writes straight into its slot: files may arrive in
  // any order, yet publish gets them in file order.
  pictures_.assign(files.size(), {});
  arrived_ = 0;
  for (std::size_t slot = 0; slot < files.size(); ++slot) {
    keep(Picture::load("pic/" + files[slot],
                       [this, slot](Picture picture) { loading_ok(slot, std::move(picture)); }));
  }
}

void Loading_screen::loading_ok(std::size_t slot, Picture picture) {
  pictures_[slot] = std::move(picture);
  const bool last = ++arrived_ == pictures_.size();
  const std::string& label = libraries_[current_].progress_label;
  if (last || !label.empty()) {
    // With 2 of 3 files in, 66.67 becomes 67.
    const int percent = round_half_up(100.0 * arrived_ / pictures_.size());
    complete_num_text_->set_text(fmt::format("{}{}%", label, percent));
  }
  if (last) loading_end();
}

void Loading_screen::loading_end() {
  libraries_[current_].publish(pictures_);
  // As a load of its own, which gives the finished line its turn on the screen.
  keep(start_load([this] { ++current_ < libraries_.size() ? load_pic() : finished_(); }));
}

}  // namespace tarnwick
