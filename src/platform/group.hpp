#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/node.hpp"
#include "platform/shape.hpp"
#include "platform/text_field.hpp"

namespace tarnwick {

// Holds objects, later ones over earlier ones. Its size is the bounds of all that it holds.
class Group : public Node {
 public:
  // Each makes an object and lays it on top.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *made;
    adopt(std::move(made));
    return added;
  }
  Group& add_group(Point position = {}, std::string name = {});
  Bitmap& add_picture(const Picture& picture, Point position = {}, double scale = 1);
  Text_field& add_text(std::string text, Text_format format, const Text_box& box);
  Shape& add_rect(const Rect& area, Colour colour, double alpha = 1);
  // A picture that takes clicks, in a group of its own, to which a caption or a badge can be added.
  Group& add_button(const Picture& picture, Point position, Action action, double scale = 1);

  void send_to_back(const Node& child);
  // Removes all that it holds.
  void clear();

  // Only what lies inside `area`, in the group's own coordinates, shows and takes clicks.
  void set_mask(const Rect& area);
  const std::optional<Rect>& mask() const { return mask_; }

  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  Rect own_bounds() const override;
  void draw(Canvas& canvas, const Transform& place, double alpha) const override;

 protected:
  Node* object_at(Point point) override;
  void retire() override;

 private:
  friend class Node;
  friend class Stage;

  void adopt(std::unique_ptr<Node> child);
  void remove_child(const Node& child);
  void children_changed();

  std::vector<std::unique_ptr<Node>> children_;
  std::optional<Rect> mask_;
  mutable std::optional<Rect> bounds_;  // worked out when they are asked for
};

}  // namespace tarnwick
