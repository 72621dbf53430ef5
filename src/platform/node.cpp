/*
 * Applies changes to an object's place, scale and look, and spreads word of them. One path leads
 * to the stage, which is given the rectangle to draw anew; the other climbs the parents, whose
 * kept bounds are reset and whose changed_within is called. A setter given the value that it
 * already has does neither.
 */
#include "platform/node.hpp"

#include "platform/clock.hpp"
#include "platform/group.hpp"
#include "platform/stage.hpp"

namespace tarnwick {

void Node::move_to(Point position) {
  if (transform_.offset == position) return;
  // Must run while transform_ is still the old one: it covers the place being left, and the second
  // call the place taken.
  damage();
  transform_.offset = position;
  reset_bounds_above();
  damage();
  changed(true);
}

void Node::set_scale(double scale) {
  if (transform_.scale == scale) return;
  damage();
  transform_.scale = scale;
  reset_bounds_above();
  damage();
  changed(true);
}

void Node::set_alpha(double alpha) {
  if (std::exchange(alpha_, alpha) != alpha) restyled();
}

void Node::set_visible(bool visible) {
  if (std::exchange(visible_, visible) != visible) restyled();
}

void Node::every_tick(Action action) {
  keep(start_ticker([this, action = std::move(action)] {
    if (!removed_) action();
  }));
}

Transform Node::screen_transform() const {
  return parent_ != nullptr ? parent_->screen_transform()(transform_) : transform_;
}

void Node::remove() {
  if (parent_ != nullptr && !removed_) parent_->remove_child(*this);
}

void Node::restyled() {
  damage();
  changed(false);
}

void Node::reshaped() {
  reset_bounds_above();
  damage();
  changed(false);
}

void Node::damage() const {
  Stage& shown_on = stage();
  if (removed_ || shown_on.all_damaged()) return;
  Transform place = transform_;
  const Node* top = this;
  for (const Group* group = parent_; group != nullptr; top = group, group = group->parent_) {
    place = group->transform_(place);
  }
  // If the climb ended anywhere but at the stage's root, the object isn't on the screen and
  // nothing needs drawing.
  if (top == &shown_on.root()) shown_on.damage(place(drawn_bounds()));
}

void Node::reset_bounds_above() {
  for (Group* group = parent_; group != nullptr; group = group->parent_) group->bounds_.reset();
}

void Node::changed(bool moved) {
  changed_within(*this, moved);
  const Node* part = this;
  for (Group* group = parent_; group != nullptr; part = group, group = group->parent_) {
    // Only the direct parent hears of a move; for a group further up, its own child stayed where
    // it was.
    group->changed_within(*part, moved && part == this);
  }
}

void Node::retire() {
  removed_ = true;
  if (handlers_) handlers_->kept.clear();
}

Node::Handlers& Node::handlers() {
  if (!handlers_) handlers_ = std::make_unique<Handlers>();
  return *handlers_;
}

}  // namespace tarnwick
