#pragma once

#include <array>

#include "platform/picture.hpp"
#include "shell/catalogue_sizes.hpp"
#include "shell/list.hpp"

// Every picture of the game. They are loaded once, at start-up: see picture_libraries.hpp.
namespace tarnwick {

struct Terrain_pic {
  static inline List<Picture> terrain_pic_arr;
};

struct Room_pic {
  static inline List<List<Picture>> room_pic_arr;  // by room kind, then frame 1 or 2
};

struct Research_room_pic {
  static inline List<Picture> research_room_pic_arr;
};

struct Research_upgrade_pic {
  static inline List<Picture> research_upgrade_pic_arr;
};

struct Goal_pic {
  static inline List<Picture> goal_pic_arr;
};

struct Adventurer_pic {
  static constexpr int step_count = 4;
  // By profession, where 0 is a plain grey figure; then by the side that it faces; then by step.
  static inline std::array<List<List<Picture>>, profession_count + 1> adventurer_pic_arr;
};

struct Equipment_pic {
  static inline List<Picture> eq_pic_arr;
};

struct Monster_pic {
  static inline List<Picture> monster_pic_arr;
};

struct Monster_talent_pic {
  static inline List<Picture> monster_talent_pic_arr;
};

struct Effect_pic {
  static inline List<Picture> effect_pic_arr;
};

struct Adv_Effect_pic {
  static inline std::array<Picture, 9> adv_effect_pic_arr;  // by carrier effect, where 0 is none
};

struct Work_devil_pic {
  static inline std::array<Picture, 5> work_devil_pic_arr;  // by the side that it faces; 0 faces down too
};

struct Other_pic {
#define PICTURE(field, file) static inline Picture field;
#include "shell/interface_pictures.inc"
#undef PICTURE
};

// The backdrop and the title's own pictures, which belong to no library and are there from the start.
struct Title_pic {
  static inline Picture worldmap;
  static inline Picture title_1_en;
  static inline Picture title_1_zh_tw;
  static inline Picture btn_none;
  static inline Picture btn_setup_lang;
};

}  // namespace tarnwick
