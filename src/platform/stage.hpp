#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/group.hpp"

namespace tarnwick {

enum class Button { left, right };

// The root of the display tree, and the way of all input into it. Positions are in layout units.
// There is one at a time; `stage()` finds it.
class Stage {
 public:
  Stage();
  ~Stage();

  Group& root() { return *root_; }

  // The size of the layout, which is scaled to fit the canvas and keeps its shape.
  Size size() const { return size_; }
  void set_size(Size size);
  Transform fit_into(Size canvas_size) const;

  // Whether anything has changed since the last drawing.
  bool needs_drawing() const { return changed_; }
  // All of the screen is to be drawn anew.
  void invalidate() {
    changed_ = true;
    damage_ = {};
  }
  // `area`, in layout units, is to be drawn anew; what the stage shows tells it so as it changes.
  void damage(const Rect& area);
  bool all_damaged() const { return damage_.all; }
  // On a canvas that keeps its frames, only what has changed is drawn.
  void draw(Canvas& canvas);

  // From the window, or from the driver.
  void press(Point point, Button button);
  void move(Point point);
  void release(Point point, Button button);
  void turn_wheel(int steps);
  void press_key(Key key);
  void type(const std::string& text);
  void compose(const std::string& composing);

  // Destroys what was removed. To be called between events.
  void sweep();

  Point pointer() const { return pointer_; }
  Node* object_at(Point point);

  // For a press handler: `node` follows the pointer, its position held within `limits`, until the
  // button is released anywhere. `released` comes before the click.
  void start_drag(Node& node, const Rect& limits, Action moved, Action released);

  // Gives an object the keyboard, until it is removed or another takes it.
  enum class Typing { no, yes };
  void set_focus(Node& node, Typing typing = Typing::no);
  // Where text is being typed, if anywhere: an input method shows its candidates beside it.
  std::optional<Rect> typing_area() const;

  // Wherever the pointer or the focus is.
  Signal<int> wheel_turned;
  Signal<> back_pressed;
  Signal<bool> activation_changed;

 private:
  friend class Group;

  struct Drag {
    Node* node;
    Point grip;  // from the pointer to the node, in its group's coordinates
    Rect limits;
    Action moved;
    Action released;
  };

  // The object at the point and then its groups, from the inside out.
  std::vector<Node*> path_at(Point point);
  static void notify(const std::vector<Node*>& path, Action Node::Handlers::*handler);
  void discard(std::unique_ptr<Node> node);

  // What is to be drawn anew: a few rectangles apart, as the figures walk all over the map, and past that
  // each more joined to the one that it grows least.
  struct Damage {
    static constexpr std::size_t most_parts = 16;
    bool all = true;
    std::vector<Rect> parts;
  };

  std::unique_ptr<Group> root_;
  std::vector<std::unique_ptr<Node>> discarded_;
  Size size_;
  bool changed_ = true;
  Damage damage_;

  Point pointer_;
  Button pressed_button_ = Button::left;
  std::vector<Node*> pressed_;              // the path that the button went down on
  std::vector<std::string> pressed_names_;  // the same, for what has been redrawn since
  std::optional<Drag> drag_;
  Node* focus_ = nullptr;
  Typing typing_ = Typing::no;
};

Stage& stage();

}  // namespace tarnwick
