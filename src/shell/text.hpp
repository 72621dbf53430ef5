/*
 * Compile-time constants pair a size with a colour, so that the interface can share one set of
 * formats. `white` and `black` are taken from outside the struct, while the other colours are
 * declared in it.
 */
#pragma once

#include "platform/text_layout.hpp"

namespace tarnwick {

// The text formats of the whole interface, named by size and colour.
struct Text {
  // Colours are written as 0xRRGGBB. They must stand above the formats, whose initialisers can
  // only use members declared before them.
  static constexpr Colour red = 0xFF0000;
  static constexpr Colour orange = 0xCC6600;
  static constexpr Colour yellow = 0xFFFF00;
  static constexpr Colour grey = 0x666666;

  static constexpr Text_format textfo16_whi{16, white};
  static constexpr Text_format textfo18_bla{18, black};
  static constexpr Text_format textfo20_bla{20, black};
  static constexpr Text_format textfo20_whi{20, white};
  static constexpr Text_format textfo20_yel{20, yellow};
  static constexpr Text_format textfo20_ori{20, orange};
  static constexpr Text_format textfo20_glay{20, grey};
  static constexpr Text_format textfo20_red{20, red};
  static constexpr Text_format textfo24_bla{24, black};
  static constexpr Text_format textfo24_whi{24, white};
  static constexpr Text_format textfo24_red{24, red};
  static constexpr Text_format textfo24_ori{24, orange};
  static constexpr Text_format textfo24_glay{24, grey};
  static constexpr Text_format textfo30_whi{30, white};
  static constexpr Text_format textfo40_whi{40, white};
};

}  // namespace tarnwick
