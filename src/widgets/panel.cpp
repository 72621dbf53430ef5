/*
 * Draws a panel's cover and page, and closes it or lets it step aside for another. `replaces_` and
 * `replaced_by_` link the two panels until the newer one closes.
 */
#include "widgets/panel.hpp"

#include "shell/screen.hpp"

namespace tarnwick {
namespace {

double opacity_of(Shade shade) {
  switch (shade) {
    case Shade::light: return 0.1;
    case Shade::dark: return 0.4;
    default: return 0;
  }
}

}  // namespace

Panel::Panel(Shade shade) {
  if (shade != Shade::no_cover) add_rect(screen_area(), black, opacity_of(shade));
  page_holder_ = &add_group();
  page_ = &page_holder_->add_group();
}

Panel& Panel::on_close(Action action) {
  closed_.push_back(std::move(action));
  return *this;
}

void Panel::close() {
  if (removed()) return;
  remove();
  // Unlinked before the actions run, because `redraw` does nothing while the link stands. If an
  // action closes the opener or opens another panel in its place, the `redraw` below does nothing
  // either.
  if (replaces_ != nullptr) replaces_->replaced_by_ = nullptr;
  for (const Action& action : closed_) action();
  if (replaces_ != nullptr) replaces_->redraw();
}

void Panel::clear_screen() {
  // This removes the old page itself, so `page_` must be set anew at once.
  page_holder_->clear();
  page_ = &page_holder_->add_group();
}

void Panel::redraw() {
  if (removed() || replaced_by_ != nullptr) return;
  clear_screen();
  show_board();
}

Action Panel::leave() {
  return with_sound(Sud::cancel_sound, [this] { close(); });
}

void Panel::step_aside_for(Panel& other) {
  clear_screen();
  replaced_by_ = &other;
  other.replaces_ = this;
}

}  // namespace tarnwick
