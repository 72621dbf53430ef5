/*
 * Checks that partial redrawing gives the same pixels as drawing everything, and that a stage asks
 * for a frame only when something has changed. The fixture builds a small stage with one example
 * of each sort of child, and looks_as_drawn_afresh() draws it both on a canvas that lives through
 * the whole test and on a new one. A separate test sorts graphics drivers by name into software
 * and hardware.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/layer.hpp"
#include "platform/stage.hpp"

namespace tarnwick {
namespace {

// A canvas that keeps its frames draws only what has changed since the last. Whatever changes, it must
// show what a canvas that has kept nothing shows when it draws the whole stage.
class Drawing_test : public testing::Test {
 protected:
  Drawing_test() {
    stage_.set_size({160, 90});
    Group& root = stage_.root();
    root.add_rect({0, 0, 160, 90}, 0x203040);
    panel_ = &root.add_group({20, 10});
    panel_->add_rect({0, 0, 40, 30}, 0xC08040);
    panel_->add_picture(triangle(12), {5, 5});
    badge_ = &root.add_picture(triangle(18), {70, 40});
    caption_ = &root.add_text("a caption", {.size = 10, .colour = 0xFFFFFF}, {.x = 90, .y = 8});
    masked_ = &root.add_group({100, 50});
    masked_->add_rect({0, 0, 50, 30}, 0x40C040, 0.5);
    // The mask is as large as the rectangle, so it cuts nothing until a change narrows it.
    masked_->set_mask({0, 0, 50, 30});
    Layer& kept = root.add<Layer>(Rect{0, 0, 30, 20});
    kept.move_to({10, 60});
    kept.add_rect({0, 0, 30, 20}, 0x808080);
    tile_ = &kept.add_rect({4, 4, 8, 8}, 0xFF0000);
  }

  static Picture triangle(double side) {
    return Picture::polygon({{0, side}, {side / 2, 0}, {side, side}}, 0xE0E0E0, 0x101010);
  }

  // The kept canvas, drawn as the window draws it, against a fresh one.
  bool looks_as_drawn_afresh() {
    // The kept canvas carries the earlier frames, so anything it fails to repaint shows up as a
    // difference from the new one, which has no past to rely on.
    stage_.draw(kept_);
    Canvas fresh(kept_.size());
    stage_.draw(fresh);
    return kept_.same_pixels(fresh);
  }

  Stage stage_;
  // 250 / 160 is 1.5625 and 140 / 90 about 1.556, so a stage unit is never a whole number of
  // pixels.
  Canvas kept_{Size{250, 140}};  // at a scale of a fraction, so that edges snap
  // These point at children in the tree under stage_. The changes below remove only children of
  // the panel to which no pointer is kept.
  Group* panel_ = nullptr;
  Bitmap* badge_ = nullptr;
  Text_field* caption_ = nullptr;
  Group* masked_ = nullptr;
  Shape* tile_ = nullptr;
};

TEST_F(Drawing_test, WhatChangedIsDrawnAsAWholeFrameWouldDrawIt) {
  ASSERT_TRUE(looks_as_drawn_afresh());
  // A canvas that kept no frame would be drawn whole each time, and the comparisons below would
  // prove nothing.
  ASSERT_TRUE(kept_.keeps_frame());
  // The changes run in this order and add up: each starts from the stage that the last one left,
  // so \"and shown\" needs the group hidden before it.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a group moved by a fraction",
       [&] {
         panel_->move_to({33.3, 21.7});
       }},
      {"a picture grown", [&] { badge_->set_scale(1.7); }},
      {"and shrunk", [&] { badge_->set_scale(0.6); }},
      {"a picture swapped for a smaller one", [&] { badge_->set_picture(triangle(6)); }},
      {"a picture turned", [&] { badge_->set_rotation(40); }},
      {"a text made shorter", [&] { caption_->set_text("a"); }},
      {"a text made longer", [&] { caption_->set_text("a longer caption"); }},
      {"a child removed", [&] { panel_->children().back()->remove(); }},
      {"a picture faded", [&] { badge_->set_alpha(0.4); }},
      {"a group hidden", [&] { panel_->set_visible(false); }},
      {"and shown", [&] { panel_->set_visible(true); }},
      {"a group emptied", [&] { panel_->clear(); }},
      {"a mask narrowed",
       [&] {
         masked_->set_mask({0, 0, 20, 10});
       }},
      {"a child sent to the back", [&] { stage_.root().send_to_back(*badge_); }},
      {"a kept tile moved inside its layer",
       [&] {
         tile_->move_to({14, 6});
       }},
      {"a group moved off the stage",
       [&] {
         // The stage is 160 wide, so at 170 nothing of the group is left to draw, yet the place it
         // stood on must be repainted.
         masked_->move_to({170, 50});
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // Asked before the comparison, because drawing the stage settles the need.
    EXPECT_TRUE(stage_.needs_drawing()) << what;
    EXPECT_TRUE(looks_as_drawn_afresh()) << "after " << what;
  }
}

TEST_F(Drawing_test, NothingChangedAsksForNoFrame) {
  // The first draw uses up the changes made while the stage was built. What follows sets values
  // that already hold, or alters a group that is not on the stage.
  stage_.draw(kept_);
  badge_->move_to(badge_->position());
  caption_->set_text("a caption");
  Group detached;
  detached.add_rect({0, 0, 10, 10}, 0xFFFFFF);
  EXPECT_FALSE(stage_.needs_drawing());
}

// Single words do not decide it: LLVM stands in the names of both a software and a hardware driver
// here, and so does Mesa.
TEST(Renderer_choice, TheProcessorsOwnDriversAreKnownByTheirNames) {
  const std::vector<std::pair<std::string, bool>> drivers{
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"Mesa X11 Software Rasterizer", true},
      {"GDI Generic", true},
      {"", true},  // no OpenGL at all
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
  };
  for (const auto& [name, software] : drivers) EXPECT_EQ(rasterises_in_software(name), software) << name;
}

}  // namespace
}  // namespace tarnwick
