/*
 * Builds small pieces that screens share: shortened numbers, stars, tick boxes, inlays and room
 * pictures. The functions keep no state; those that draw add their piece to the group they are
 * given.
 */
#include "widgets/parts.hpp"

#include "platform/shape.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "world/cell.hpp"

namespace tarnwick {

// 100'000 is the first value shortened, to "100K", and 999'999 still gives "999K". Negative values
// pass the first test and are written in full.
std::string short_number(int value) {
  if (value < 100'000) return std::to_string(value);
  if (value < 1'000'000) return std::to_string(value / 1'000) + "K";
  return std::to_string(value / 1'000'000) + "M";
}

Group& add_star(Group& group, Point position, int stars) {
  Group& star = group.add_group(position);
  // A copy of the picture's bounds: moving it shifts the number alone.
  Rect face = star.add_picture(Other_pic::star_pic).bounds();
  face.y += 1;  // a star's body lies below the middle of its picture
  star.add_text(std::to_string(stars), Text::textfo20_whi, Text_box::centred_in(face));
  return star;
}

Group& add_choice(Group& group, Point position, std::string label, bool ticked, Action chosen) {
  const Picture& box = ticked ? Other_pic::choice_square_2_pic : Other_pic::choice_square_pic;
  Group& row = group.add_button(box, position, std::move(chosen));
  const Text_field& text = row.add_text(std::move(label), Text::textfo20_bla,
                                        {.x = box.width() + 10, .height = box.height(), .middle = true});
  // It runs from the left edge of the box to the right end of the label, so it needs the label's
  // bounds and comes after it.
  row.add_rect({0, 0, text.bounds().right(), box.height()}, black, 0);  // so that the gap takes clicks too
  return row;
}

void add_inlay(Group& group, const Rect& area) {
  constexpr Colour plum = 0x33203F;
  constexpr Colour brass = 0xB07A1E;
  auto& inlay = group.add<Shape>();
  inlay.fill(area, plum);
  inlay.frame(area, brass, 2);
  // The shape is added after the children that the group already has, and would cover them if it
  // stayed there.
  group.send_to_back(inlay);
}

Group& add_room_picture(Group& group, Point position, Room_kind kind, double scale) {
  Group& room = group.add_group(position);
  room.set_scale(scale);
  // The soil goes in first, so that the room is drawn over it.
  room.add_picture(Terrain_pic::terrain_pic_arr[Terrain::soil]);
  room.add_picture(Room_pic::room_pic_arr[kind][1]);
  return room;
}

}  // namespace tarnwick
