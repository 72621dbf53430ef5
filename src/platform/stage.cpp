/*
 * Holds the root of the display tree, gathers what must be drawn anew, and turns pointer and
 * keyboard input into calls on the objects. Changes arrive as damaged rectangles in stage units,
 * and draw repaints just those if the canvas still has its last frame. Input finds the topmost
 * object at a point and rises from there through its parents. Removed objects are only set aside
 * by discard, so that pointers in use during an event stay valid until sweep destroys them.
 */
#include "platform/stage.hpp"

#include <cassert>
#include <cmath>

#include "platform/canvas.hpp"

namespace tarnwick {
namespace {

Stage* current_stage = nullptr;

bool holds(const auto& range, const auto& value) {
  return std::ranges::find(range, value) != range.end();
}

}  // namespace

Stage& stage() {
  assert(current_stage != nullptr);
  return *current_stage;
}

Stage::Stage() : root_(std::make_unique<Group>()) {
  assert(current_stage == nullptr);
  current_stage = this;
}

Stage::~Stage() {
  // The tree is emptied while current_stage is still set, since objects reach the stage through
  // stage() as they change.
  root_->clear();
  sweep();
  current_stage = nullptr;
}

void Stage::set_size(Size size) {
  size_ = size;
  root_->set_mask(Rect::of(size));
}

Transform Stage::fit_into(Size canvas_size) const {
  // The smaller ratio lets the whole stage fit, and the margins centre it: 800 by 600 on a canvas
  // of 1920 by 1080 gives a scale of 1.8 and margins of 240 and 0.
  const double scale =
      std::min(1.0 * canvas_size.width / size_.width, 1.0 * canvas_size.height / size_.height);
  const auto margin = [scale](int pixels, int units) { return std::round((pixels - units * scale) / 2); };
  return {{margin(canvas_size.width, size_.width), margin(canvas_size.height, size_.height)}, scale};
}

void Stage::damage(const Rect& area) {
  // Set ahead of the checks, so that a change counts even if it adds no rectangle.
  changed_ = true;
  if (damage_.all || area.empty() || !area.overlaps(Rect::of(size_))) return;
  std::vector<Rect>& parts = damage_.parts;
  if (std::ranges::any_of(parts, [&](const Rect& part) { return part.cut_to(area) == area; })) return;
  if (parts.size() < Damage::most_parts) return parts.push_back(area);
  const auto growth = [&](const Rect& part) {
    const Rect joined = part.joined(area);
    return joined.width * joined.height - part.width * part.height;
  };
  Rect& nearest = *std::ranges::min_element(parts, {}, growth);
  // With the list full, the rectangle whose area grows least takes the new one in: a 10 by 10 part
  // stretched to 20 by 10 grows by 100, and is preferred to one that would grow by 300.
  nearest = nearest.joined(area);
}

void Stage::draw(Canvas& canvas) {
  const Transform place = fit_into(canvas.size());
  if (damage_.all || !canvas.keeps_frame()) {
    canvas.begin_frame();
    root_->draw(canvas, place, 1);
    canvas.end_frame();
  } else {
    const Rect whole = Rect::of(canvas.size());
    bool drawn = false;
    for (const Rect& part : damage_.parts) {
      // With a pixel to spare around it, as edges are snapped to the nearest pixel.
      const Rect shown = place(part);
      // An edge from 10.4 to 20.2 is thus drawn from 9 to 22.
      const double left = std::floor(shown.x) - 1;
      const double top = std::floor(shown.y) - 1;
      const Rect pixels =
          Rect{left, top, std::ceil(shown.right()) + 1 - left, std::ceil(shown.bottom()) + 1 - top}.cut_to(
              whole);
      if (pixels.empty()) continue;
      canvas.begin_part(pixels);
      root_->draw(canvas, place, 1);
      drawn = true;
    }
    if (drawn) canvas.end_frame();
  }
  changed_ = false;
  damage_ = {.all = false, .parts = {}};
}

Node* Stage::object_at(Point point) {
  return Rect::of(size_).contains(point) ? root_->object_at(point) : nullptr;
}

std::vector<Node*> Stage::path_at(Point point) {
  std::vector<Node*> path;
  for (Node* node = object_at(point); node != nullptr; node = node->parent()) path.push_back(node);
  return path;
}

void Stage::notify(const std::vector<Node*>& path, Action Node::Handlers::*handler) {
  for (Node* node : path) {
    // An earlier handler on the path may have removed this object; it still exists, but its
    // handlers must no longer run.
    if (node->removed() || !node->handlers_) continue;
    // A copy, since a handler may replace itself.
    if (const Action action = (*node->handlers_).*handler) action();
  }
}

void Stage::press(Point point, Button button) {
  move(point);
  // A second button pressed during a drag is ignored, so that the drag still ends with the button
  // that began it.
  if (drag_) return;

  const std::vector<Node*> path = path_at(point);
  pressed_button_ = button;
  pressed_ = path;
  pressed_names_.clear();
  for (const Node* node : path) {
    if (!node->name().empty()) pressed_names_.push_back(node->name());
  }
  if (button == Button::left) notify(path, &Node::Handlers::press);
}

void Stage::move(Point point) {
  pointer_ = point;
  if (!drag_) return;
  Node& node = *drag_->node;
  // The pointer is taken into the parent's coordinates, where positions are measured; the grip
  // then keeps the object from jumping to the pointer.
  node.move_to(drag_->limits.nearest(node.parent()->screen_transform().undo(point) + drag_->grip));
  // Called through a copy, as the handler may remove the dragged object, which empties drag_.
  if (const Action moved = drag_->moved) moved();
}

void Stage::release(Point point, Button button) {
  move(point);
  if (button != pressed_button_) return;
  // The drag is taken out before its handler runs, so the handler may start another.
  if (const auto drag = std::exchange(drag_, std::nullopt); drag && drag->released) drag->released();

  // A click is for what the button both went down on and came up on.
  std::vector<Node*> path = path_at(point);
  // Matching by name lets a click reach an object that was replaced by one of the same name since
  // the press. Names left empty are not recorded, so they match nothing. A group holding both the
  // pressed and the released object stays on the path and gets the click.
  std::erase_if(
      path, [this](Node* node) { return !holds(pressed_, node) && !holds(pressed_names_, node->name()); });
  pressed_.clear();
  pressed_names_.clear();
  notify(path, button == Button::left ? &Node::Handlers::click : &Node::Handlers::right_click);
}

void Stage::turn_wheel(int steps) {
  for (Node* node : path_at(pointer_)) node->wheel_turned(steps);
  wheel_turned(steps);
}

void Stage::press_key(Key key) {
  if (key == Key::back) {
    back_pressed();
  } else if (focus_ != nullptr) {
    focus_->key_pressed(key);
  }
}

void Stage::type(const std::string& text) {
  if (focus_ != nullptr) focus_->text_typed(text);
}

void Stage::compose(const std::string& composing) {
  if (focus_ != nullptr) focus_->text_composed(composing);
}

void Stage::start_drag(Node& node, const Rect& limits, Action moved, Action released) {
  // If the object lies at 30 and the pointer at 34, the grip is -4; a pointer at 50 then puts the
  // object at 46.
  const Point grip = node.position() - node.parent()->screen_transform().undo(pointer_);
  drag_ = Drag{&node, grip, limits, std::move(moved), std::move(released)};
}

void Stage::set_focus(Node& node, Typing typing) {
  focus_ = &node;
  typing_ = typing;
}

std::optional<Rect> Stage::typing_area() const {
  if (focus_ == nullptr || typing_ == Typing::no) return std::nullopt;
  return focus_->screen_transform()(focus_->own_bounds());
}

void Stage::discard(std::unique_ptr<Node> node) {
  // Comes first, as the checks below go by removed().
  node->retire();
  discarded_.push_back(std::move(node));

  std::erase_if(pressed_, [](const Node* pressed) { return pressed->removed(); });
  if (drag_ && drag_->node->removed()) drag_.reset();
  if (focus_ != nullptr && focus_->removed()) focus_ = nullptr;
}

void Stage::sweep() {
  if (focus_ != nullptr && focus_->removed()) focus_ = nullptr;
  // Moved out first, so that a destructor may remove something more.
  while (!discarded_.empty()) std::exchange(discarded_, {}).clear();
}

}  // namespace tarnwick
