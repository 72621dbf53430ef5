#pragma once

#include <string>
#include <string_view>

#include "shell/build_settings.hpp"

namespace tarnwick {

// Something to open in the player's browser. One that the build has given no address leads to the credits
// page that ships with the game.
struct Link {
  std::string_view setting;
  std::string_view credited = {};  // whom a credit line names beside the address

  std::string address() const;
  // As a credit line writes it: for the credits page, only the file's name.
  std::string shown_address() const;
  void open() const;
};

// Every link of the game. They are chosen when it is built: see cmake/links.cmake.
struct Links {
  static constexpr Link maker{build_settings::maker_link};
  static constexpr Link music{build_settings::music_link, build_settings::music_credit};
  static constexpr Link adv_resource{build_settings::adventurers_link};
  static constexpr Link room_icon{build_settings::room_icons_link, build_settings::room_icons_credit};

  // The game's page in the store of `Main::platform`.
  static Link store();
};

}  // namespace tarnwick
