#include "menu/slot_label.hpp"

#include <cstddef>
#include <string_view>

#include "menu/game_json.hpp"
#include "menu/rapidjson.hpp"
#include "menu/slot_file.hpp"
#include "platform/storage.hpp"

namespace tarnwick {
namespace {

// As far into a slot as the lists look for its label. Every slot that the game writes holds it first, and
// a label of the longest texts fits well within it; a slot whose label stands later is listed as damaged,
// which costs the start-up little however large the slot.
constexpr std::size_t label_span = 2 * longest_text + (std::size_t{1} << 16);

// Reads the three keys of the label from the slot's object, wherever they stand in it, passes over the
// rest, and stops once it has them. It holds them to the loader's types.
class Label_reader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Label_reader> {
 public:
  explicit Label_reader(Slot_label& label) : label_(label) {}

  bool done() const { return found_ == all_found; }
  // A slot whose name is null was never given a game.
  bool empty() const { return empty_; }

  // No deeper than the loader takes.
  bool StartObject() { return ++depth_ == 1 || (depth_ > 1 && depth_ <= deepest_nesting && plain_value()); }
  bool StartArray() { return ++depth_ > 1 && depth_ <= deepest_nesting && plain_value(); }
  bool EndObject(rapidjson::SizeType /*count*/) { return --depth_ > 0; }  // the object ended short of a label
  bool EndArray(rapidjson::SizeType /*count*/) { return --depth_ > 0; }
  bool Key(const char* name, rapidjson::SizeType length, bool /*copy*/) {
    if (length > longest_text) return false;
    if (depth_ != 1) return true;
    const std::string_view key(name, length);
    pending_ = key == "which_lang"  ? lang_found
               : key == "save_name" ? name_found
               : key == "save_time" ? time_found
                                    : 0;
    // The loader takes the first of two keys of one name.
    if ((found_ & pending_) != 0) pending_ = 0;
    return true;
  }

  bool Uint(unsigned value) { return value <= 3 ? Int(static_cast<int>(value)) : plain_value(false); }
  bool Int(int value) {
    if (depth_ > 1 || pending_ != lang_found) return plain_value(false);
    if (value < 0 || value > 3) return false;
    label_.which_lang = Language{value};
    return take();
  }
  bool Null() {
    if (depth_ > 1 || pending_ != name_found) return plain_value(false);
    empty_ = true;
    return false;  // nothing more to read
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    if (length > longest_text) return false;
    if (depth_ > 1 || (pending_ != name_found && pending_ != time_found)) return plain_value(false);
    (pending_ == name_found ? label_.save_name : label_.save_time).assign(text, length);
    return take();
  }
  bool Default() { return plain_value(false); }

 private:
  static constexpr unsigned lang_found = 1;
  static constexpr unsigned name_found = 2;
  static constexpr unsigned time_found = 4;
  static constexpr unsigned all_found = 7;

  // A value of another key; one of a label's key that is not of its type is refused, as the loader would.
  bool plain_value(bool opens = true) {
    if (depth_ == 0) return false;  // not an object
    const bool labelled = depth_ - (opens ? 1 : 0) == 1 && pending_ != 0;
    pending_ = 0;
    return !labelled;
  }
  bool take() {
    found_ |= std::exchange(pending_, 0);
    return !done();  // enough
  }

  Slot_label& label_;
  int depth_ = 0;
  unsigned pending_ = 0;
  unsigned found_ = 0;
  bool empty_ = false;
};

}  // namespace

Slot_label read_label(const std::filesystem::path& path) {
  Input_file file(path);
  if (file.state() == Read_result::absent) return {};
  // As the loader would refuse it.
  if (file.state() == Read_result::failed || file.size() > packed_limit)
    return {.status = Slot_status::damaged};
  Frame_stream stream(file, label_span);
  Slot_label label{.status = Slot_status::saved};
  Label_reader handler(label);
  Slot_reader reader;  // no text longer than the loader takes
  try {
    reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(stream, handler);
  } catch (const Refused&) {
    return {.status = Slot_status::damaged};
  }
  if (handler.empty()) return {};
  if (!handler.done()) return {.status = Slot_status::damaged};
  return label;
}

}  // namespace tarnwick
