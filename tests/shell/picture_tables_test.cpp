/*
 * Checks the picture tables of a launched game against the image files. The first test cuts the
 * expected frames out of the sheets itself and compares them pixel by pixel with the table
 * entries. The second checks the lengths of tables and which file certain entries came from. Both
 * call launch() before they read a table.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "catalogue/effect.hpp"
#include "shell/catalogue_sizes.hpp"
#include "shell/pictures.hpp"
#include "shell/room_kind.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Picture_tables : public Screen_test {};

// The sizes are compared too, since pictures of 2 x 8 and 4 x 4 could hold the same row of values.
bool same_pixels(const Picture& one, const Picture& other) {
  return one.size() == other.size() && one.pixels()->values == other.pixels()->values;
}

TEST_F(Picture_tables, sheets_are_cut_into_the_frames_of_each_side_and_step) {
  launch();
  const Picture thief = Picture::read("pic/pro_thief.png");
  const auto& frames = Adventurer_pic::adventurer_pic_arr.at(5);
  const Size figure{32, 48};
  // Steps run across the sheet, so step 4 starts at 3 x 32 = 96. The sides run down it in the
  // order 3, 2, 4, 1, so side 4 starts at 2 x 48 = 96.
  const struct {
    int side, step, x, y;
  } cases[] = {{3, 1, 0, 0}, {1, 4, 96, 144}, {2, 2, 32, 48}, {4, 3, 64, 96}};
  for (const auto& [side, step, x, y] : cases) {
    EXPECT_TRUE(same_pixels(frames[side][step], thief.cut(x, y, figure))) << side << "," << step;
  }
  ASSERT_FALSE(same_pixels(frames[3][1], frames[1][1]))
      << "a sheet whose frames all look alike proves nothing";

  const Picture worker = Picture::read("pic/work_devil.png");
  const auto& sides = Work_devil_pic::work_devil_pic_arr;
  EXPECT_TRUE(same_pixels(sides[2], worker.cut(80, 0, {80, 80})));
  EXPECT_TRUE(same_pixels(sides[0], sides[3])) << "standing still, it faces down";

  ASSERT_EQ(Room_pic::room_pic_arr.count(), room_kind_count);
  // The last room is compared because a row lost or doubled before it would shift it.
  const Picture last_room = Picture::read(fmt::format("pic/room_{}.png", room_kind_count));
  EXPECT_TRUE(same_pixels(Room_pic::room_pic_arr.last()[2], last_room.cut(100, 0, {100, 70})));
}

TEST_F(Picture_tables, every_table_is_counted_from_what_it_shows) {
  launch();
  EXPECT_EQ(Terrain_pic::terrain_pic_arr.count(), 4);
  EXPECT_EQ(Goal_pic::goal_pic_arr.count(), 13);
  EXPECT_EQ(Effect_pic::effect_pic_arr.count(), effect_count);
  EXPECT_EQ(Monster_talent_pic::monster_talent_pic_arr.count(), talent_count);
  EXPECT_EQ(Terrain_pic::terrain_pic_arr[4].pixels()->file, "terrain_water.png");
  // Entry 0 is a real picture in this table, not a gap before entry 1.
  EXPECT_EQ(Adv_Effect_pic::adv_effect_pic_arr[0].pixels()->file, "adv_effect_none.png");
  EXPECT_EQ(Other_pic::last_boss_pic.pixels()->file, "boss_last.png");
  EXPECT_EQ(Other_pic::btn_room_sort_2_pic.pixels()->file, "room_sort_2.jpg");
}

}  // namespace
}  // namespace tarnwick
