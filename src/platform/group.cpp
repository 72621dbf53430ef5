/*
 * Keeps child nodes in drawing order, back to front, and passes drawing, hit tests and retirement
 * down to them. Children come in through adopt and leave through remove_child or clear, which hand
 * them to the stage. Bounds are cached until children are added or removed or the mask is set.
 */
#include "platform/group.hpp"

#include "platform/canvas.hpp"
#include "platform/stage.hpp"

namespace tarnwick {

Group& Group::add_group(Point position, std::string name) {
  auto& group = add<Group>();
  group.move_to(position);
  group.set_name(std::move(name));
  return group;
}

Bitmap& Group::add_picture(const Picture& picture, Point position, double scale) {
  auto& bitmap = add<Bitmap>(picture);
  bitmap.move_to(position);
  bitmap.set_scale(scale);
  return bitmap;
}

Text_field& Group::add_text(std::string text, Text_format format, const Text_box& box) {
  return add<Text_field>(std::move(text), format, box);
}

Shape& Group::add_rect(const Rect& area, Colour colour, double alpha) {
  auto& shape = add<Shape>();
  shape.fill(area, colour);
  shape.set_alpha(alpha);
  return shape;
}

Group& Group::add_button(const Picture& picture, Point position, Action action, double scale) {
  Group& button = add_group(position);
  // The scale goes to the picture and not the group, so a caption added later keeps its own size.
  button.add_picture(picture, {}, scale);
  button.on_click(std::move(action));
  return button;
}

void Group::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // retire() reaches only the children held when it runs, so one added to a removed group is
  // retired here.
  if (removed()) child->retire();
  children_.push_back(std::move(child));
  children_.back()->damage();
  children_changed();
}

void Group::send_to_back(const Node& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  // Moves one child to the front of the list and keeps the order of the rest: A B C with C sent
  // back becomes C A B. The joined bounds don't depend on order, so the cache stays.
  std::rotate(children_.begin(), found, found + 1);
  child.damage();
  changed(false);
}

void Group::remove_child(const Node& child) {
  // The child must be held by this group, as the result is used directly.
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  child.damage();
  stage().discard(std::move(*found));
  children_.erase(found);
  children_changed();
}

void Group::clear() {
  if (children_.empty()) return;
  damage();
  // The list is emptied before the first discard, so code reached from there would find no
  // half-cleared group.
  for (auto& child : std::exchange(children_, {})) stage().discard(std::move(child));
  children_changed();
}

// What the children showed, or show now, is drawn anew by the one that changes.
void Group::children_changed() {
  bounds_.reset();
  reset_bounds_above();
  changed(false);
}

void Group::set_mask(const Rect& area) {
  // Comes before the new mask is stored, because own_bounds answers with the mask and would no
  // longer give the old area.
  damage();
  mask_ = area;
  bounds_.reset();
  reshaped();
}

Rect Group::own_bounds() const {
  if (mask_) return *mask_;
  if (!bounds_) {
    Rect all;
    // Hidden children count too; a group with none gets an empty rectangle.
    for (const auto& child : children_) all = all.joined(child->bounds());
    bounds_ = all;
  }
  return *bounds_;
}

void Group::draw(Canvas& canvas, const Transform& place, double alpha) const {
  const Rect outer_clip = canvas.clip();
  // Cutting to the clip in force means a nested mask can only narrow it. The outer clip is put
  // back afterwards for whatever is drawn next.
  if (mask_) canvas.set_clip(place(*mask_).cut_to(outer_clip));

  for (const auto& child : children_) {
    if (!child->visible() || child->alpha() <= 0) continue;
    const Transform child_place = place(child->transform());
    if (!child_place(child->drawn_bounds()).overlaps(canvas.clip())) continue;
    // Alphas multiply on the way down: 0.5 within 0.5 draws at 0.25.
    child->draw(canvas, child_place, alpha * child->alpha());
  }
  if (mask_) canvas.set_clip(outer_clip);
}

Node* Group::object_at(Point point) {
  // Runs from the topmost child down, so the one seen on top is asked first.
  for (auto next = children_.size(); next-- > 0;) {
    Node& child = *children_[next];
    if (!child.visible() || !child.bounds().contains(point)) continue;
    // The point is turned into the child's own coordinates. If the child finds nothing there, the
    // search goes on to those beneath it.
    if (Node* found = child.object_at(child.transform().undo(point))) return found;
  }
  return nullptr;
}

void Group::retire() {
  Node::retire();
  for (const auto& child : children_) child->retire();
}

}  // namespace tarnwick
