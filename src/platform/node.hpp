#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/signal.hpp"

namespace tarnwick {

class Canvas;
class Group;

enum class Key { enter, back, backspace, del, left, right, up, down, home, end, page_up, page_down };

// An object of the display tree. Its group owns it; everyone else holds plain references.
//
// The topmost object under the pointer takes a click over its whole rectangle, transparent or not, and
// the click then rises through its groups. A handler may remove the very object that it runs on: that
// takes it off the screen and ends its handlers at once, but it lives until the event is over.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // Where it lies in its group.
  Point position() const { return transform_.offset; }
  double x() const { return position().x; }
  double y() const { return position().y; }
  double scale() const { return transform_.scale; }
  const Transform& transform() const { return transform_; }
  Rect bounds() const { return transform_(own_bounds()); }
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }

  void move_to(Point position);
  void centre_on(Point centre) { move_to(position() + centre - bounds().centre()); }
  void set_scale(double scale);

  double alpha() const { return alpha_; }
  void set_alpha(double alpha);
  // What is not visible takes no clicks.
  bool visible() const { return visible_; }
  void set_visible(bool visible);

  // What the driver and the tests know it by: "area_3_2".
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  void on_click(Action action) { handlers().click = std::move(action); }
  void on_right_click(Action action) { handlers().right_click = std::move(action); }
  void on_press(Action action) { handlers().press = std::move(action); }

  // These last as long as the object is on the screen.
  void every_tick(Action action);
  void keep(Subscription subscription) { handlers().kept.push_back(std::move(subscription)); }

  Group* parent() const { return parent_; }
  // Its own coordinates as they lie on the screen.
  Transform screen_transform() const;

  // Takes it, and all that it holds, off the screen for good.
  void remove();
  bool removed() const { return removed_; }

  // In its own coordinates.
  virtual Rect own_bounds() const = 0;
  // `place` leads from its own coordinates to the canvas's pixels.
  virtual void draw(Canvas& canvas, const Transform& place, double alpha) const = 0;

 protected:
  // To be called when it looks different, and when its own bounds are different as well.
  void restyled();
  void reshaped();
  // Tells the stage that what it shows now is to be drawn anew: to be called before a change that may take
  // it off some of that, as the changes above cover only what it shows after them.
  void damage() const;
  // What it draws over, in its own coordinates, where that is more than its bounds.
  virtual Rect drawn_bounds() const { return own_bounds(); }
  // Told of each change to itself (`part` is itself) or to what it holds (`part` is the child of its own
  // that holds what changed), so that what keeps a drawing knows what to draw anew. `moved`: the change
  // is that `part` itself has moved or been scaled, so what it covered before is no longer known.
  virtual void changed_within(const Node& /*part*/, bool /*moved*/) {}

  // The topmost object at a point of its own coordinates that lies within its bounds.
  virtual Node* object_at(Point /*point*/) { return this; }
  virtual void retire();

  // The wheel, turned over this object or one inside it. Positive is away from the player.
  virtual void wheel_turned(int /*steps*/) {}
  // The keyboard, while this object has the focus. `composing` is what an input method has so far.
  virtual void key_pressed(Key /*key*/) {}
  virtual void text_typed(const std::string& /*text*/) {}
  virtual void text_composed(const std::string& /*composing*/) {}

 private:
  friend class Group;
  friend class Stage;

  // Apart, since most objects have none and a large map has a hundred thousand objects.
  struct Handlers {
    Action click;
    Action right_click;
    Action press;
    std::vector<Subscription> kept;
  };
  Handlers& handlers();
  void reset_bounds_above();
  void changed(bool moved);

  Group* parent_ = nullptr;
  Transform transform_;
  double alpha_ = 1;
  bool visible_ = true;
  bool removed_ = false;
  std::string name_;
  std::unique_ptr<Handlers> handlers_;
};

}  // namespace tarnwick
