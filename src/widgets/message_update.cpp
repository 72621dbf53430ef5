#include "widgets/message_update.hpp"

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "platform/files.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "widgets/dialogs.hpp"

namespace tarnwick {
namespace {

constexpr std::array releases_with_notes{10101, 10103, 10104, 10105, 10109,
                                         10117, 10118, 10119, 10121, 10122};

// Holds the game until the file has been read.
class Empty_board : public Panel {
 public:
  Empty_board() : Panel(Shade::light) {}

 private:
  void show_board() override { add_board(Other_pic::board_1_pic); }
};

// The file writes release 1.1.4 as "1.0104". Its first element is only a placeholder.
std::string notes_of(int release, std::vector<Xml_element>& elements) {
  std::string text;
  int count = 0;
  for (std::size_t i = 1; i < elements.size(); ++i) {
    auto& attributes = elements[i].attributes;
    if (round_half_up(std::strtod(attributes["num"].c_str(), nullptr) * version_number(1, 0, 0)) != release)
      continue;
    if (++count == 1) text = attributes["num"] + ":\n\r";
    text += fmt::format("{}、{}\n\r", count, attributes["content"]);
  }
  return text;
}

}  // namespace

void Message_update::show_notes_since(int version) {
  if (version >= releases_with_notes.back()) return;
  announce();

  // A board for each release asked for, empty while the file is read.
  std::vector<Panel*> waiting;
  for (const int release : releases_with_notes) {
    if (release > version) waiting.push_back(&open_layer<Empty_board>());
  }
  const std::string file = fmt::format("update/update_{}.xml", Lang::file_suffix(Lang::which_lang));
  waiting.front()->keep(
      load_xml(file, [this, waiting, version](std::optional<std::vector<Xml_element>> elements) {
        // The notes take the boards' place, on screen at once if the boards were.
        const bool shown = waiting.front()->visible();
        for (Panel* board : waiting) board->close();
        if (!elements) return;
        for (const int release : releases_with_notes) {
          const std::string notes = release > version ? notes_of(release, *elements) : "";
          if (!notes.empty()) open_layer<Notice>(notes).set_visible(shown);
        }
      }));
}

}  // namespace tarnwick
