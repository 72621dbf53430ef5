#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the README says of the game, for the package's description and the software centres.
namespace tarnwick::package {

struct Screenshot {
  std::string file;     // "docs/title.png"
  std::string caption;  // its picture's text in the README
};

struct Readme {
  std::string summary;      // the first sentence, with no article or full stop: "Single-player dungeon game"
  std::string description;  // the rest of the first paragraph, on one line
  std::vector<Screenshot> screenshots;
};

// From the README's Markdown: its first paragraph under the title, and the pictures of docs/ in it.
Readme read_readme(std::string_view markdown);

}  // namespace tarnwick::package
