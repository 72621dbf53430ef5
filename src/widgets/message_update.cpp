#include "widgets/message_update.hpp"

#include <fmt/core.h>

#include <vector>

#include "platform/files.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/release.hpp"
#include "widgets/dialogs.hpp"

namespace tarnwick {
namespace {

// Holds the game until the file has been read.
class Empty_board : public Panel {
 public:
  Empty_board() : Panel(Shade::light) {}

 private:
  void show_board() override { add_board(Other_pic::board_1_pic); }
};

// Its first element is only a placeholder.
std::string notes_of(int release, std::vector<Xml_element>& elements) {
  std::string text;
  int count = 0;
  for (std::size_t i = 1; i < elements.size(); ++i) {
    auto& attributes = elements[i].attributes;
    if (release_of_notes(attributes["num"]) != release) continue;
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
