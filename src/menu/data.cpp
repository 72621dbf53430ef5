#include "menu/data.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <new>

#include "menu/game_json.hpp"
#include "menu/migrations.hpp"
#include "menu/rapidjson.hpp"
#include "menu/recounts.hpp"
#include "menu/saved_game.hpp"
#include "menu/slot_file.hpp"
#include "menu/soundness.hpp"
#include "platform/storage.hpp"

namespace tarnwick {
namespace {

// The label stands first in a slot, so that a list of slots needs to unpack no more than this.
constexpr std::size_t label_prefix = std::size_t{256} << 10;

// The running game, under the label given.
Saved_game capture(const std::string& save_name, const std::string& save_time) {
  Saved_game game;
  saved_keys([&](const char* /*name*/, auto member, auto& live, int /*since*/) { game.*member = live; });
  game.save_name = save_name;
  game.save_time = save_time;
  game.version_num_1 = Main::version_num_1;
  game.version_num_2 = Main::version_num_2;
  game.version_num_3 = Main::version_num_3;
  return game;
}

// Local time, without leading zeros: "2026.3.7      9:05:03" reads "2026.3.7      9:5:3".
std::string label_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{}.{}.{}      {}:{}:{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

// Reads the first three keys of a slot and stops.
class Label_reader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Label_reader> {
 public:
  explicit Label_reader(Slot_label& label) : label_(label) {}

  bool done() const { return step_ == Step::done; }

  bool StartObject() { return advance(Step::start, Step::lang_key); }
  bool Key(const char* name, rapidjson::SizeType length, bool /*copy*/) {
    const std::string_view key(name, length);
    if (step_ == Step::lang_key && key == "which_lang") return advance(Step::lang_key, Step::lang);
    if (step_ == Step::name_key && key == "save_name") return advance(Step::name_key, Step::name);
    if (step_ == Step::time_key && key == "save_time") return advance(Step::time_key, Step::time);
    return false;
  }
  bool Int(int value) {
    if (step_ != Step::lang || value < 0 || value > 3) return false;
    label_.which_lang = Language{value};
    return advance(Step::lang, Step::name_key);
  }
  bool Uint(unsigned value) { return value <= 3 && Int(static_cast<int>(value)); }
  bool Null() {
    if (step_ != Step::name) return false;
    empty_ = true;
    return advance(Step::name, Step::time_key);
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    if (step_ == Step::name) {
      label_.save_name.assign(text, length);
      return advance(Step::name, Step::time_key);
    }
    if (step_ != Step::time) return false;
    label_.save_time.assign(text, length);
    step_ = Step::done;
    return false;  // enough
  }
  bool Default() { return false; }

  bool empty() const { return empty_; }

 private:
  enum class Step { start, lang_key, lang, name_key, name, time_key, time, done };

  bool advance(Step from, Step to) {
    if (step_ != from) return false;
    step_ = to;
    return true;
  }

  Slot_label& label_;
  Step step_ = Step::start;
  bool empty_ = false;
};

Slot_label read_label(int slot) {
  std::string packed;
  switch (read_file(slot_path(slot), unpacked_limit, packed)) {
    case Read_result::absent: return {};
    case Read_result::failed: return {.status = Slot_status::damaged};
    case Read_result::read: break;
  }
  std::string json;
  if (unpack(packed, json, unpacked_limit, label_prefix) == Unpacked::damaged) {
    return {.status = Slot_status::damaged};
  }
  Slot_label label{.status = Slot_status::saved};
  Label_reader handler(label);
  rapidjson::Reader reader;
  rapidjson::StringStream stream(json.c_str());
  reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler);
  // A slot whose name is null was never given a game.
  if (handler.empty()) return {};
  if (!handler.done()) return {.status = Slot_status::damaged};
  return label;
}

void mark_damaged(int slot) {
  Data::savedata_arr.at(slot) = {.status = Slot_status::damaged};
}

// What the last reset left in the saved statics. Replaced whole by each reset, never changed.
std::shared_ptr<const Saved_game>& noted_reset() {
  static std::shared_ptr<const Saved_game> state = std::make_shared<const Saved_game>();
  return state;
}

}  // namespace

void Data::init_vars() {
  now_data = 0;
  for (int slot = 0; slot < slot_count; ++slot) savedata_arr.at(slot) = read_label(slot);
}

void Data::note_reset() {
  noted_reset() = std::make_shared<const Saved_game>(capture({}, {}));
}

Saved_game Data::reset_state() {
  Saved_game state = *noted_reset();
  state.screen_size = Main::screen_size;
  return state;
}

std::optional<Language> Data::stored_language() {
  for (const Slot_label& label : savedata_arr) {
    if (label.status == Slot_status::saved) return label.which_lang;
  }
  return std::nullopt;
}

bool Data::Save_game(int slot) {
  const std::string name = Dungeon::dungeon_name;
  const std::string time = label_time();
  Saved_game game = capture(name, time);
  const std::string json = game_to_json(game);
  // The last line of defence against a state that the loader's checks missed: it costs this save, and
  // the slot keeps the game that it held.
  if (std::string why; !read_game(json, reset_state(), &why)) {
    fmt::print(stderr, "The game was not saved in slot {}, since its loader would refuse it: {}\n", slot,
               why);
    return false;
  }
  const std::string packed = pack(json);
  if (packed.empty() || !write_file_atomically(slot_path(slot), packed)) return false;
  save_name = name;
  save_time = time;
  savedata_arr.at(slot) = {Slot_status::saved, name, time, Lang::which_lang};
  return true;
}

Checked_game Data::check_slot(int slot) {
  std::string packed;
  switch (read_file(slot_path(slot), unpacked_limit, packed)) {
    case Read_result::absent: savedata_arr.at(slot) = {}; return nullptr;
    case Read_result::failed: mark_damaged(slot); return nullptr;
    case Read_result::read: break;
  }
  std::string json;
  if (unpack(packed, json) != Unpacked::whole) {
    mark_damaged(slot);
    return nullptr;
  }
  packed = {};
  Checked_game game = read_game(json);
  if (!game) mark_damaged(slot);
  return game;
}

Checked_game Data::read_game(std::string_view json, std::string* why) {
  return read_game(json, reset_state(), why);
}

Checked_game Data::read_game(std::string_view json, const Saved_game& reset, std::string* why) {
  try {
    const auto game = std::make_shared<Saved_game>(reset);
    Old_keys old;
    json_to_game(json, *game, old);
    migrate(*game, old);
    renumber_adventurers(*game);
    recount_totals(*game);
    check_soundness(*game);
    return game;
  } catch (const std::exception& refusal) {
    if (why != nullptr) *why = refusal.what();
    // Refused, or a table too large to hold: either way the slot is not to be trusted.
    return nullptr;
  }
}

void Data::Load_game(const Checked_game& game) {
  saved_keys([&](const char* /*name*/, auto member, auto& live, int since) {
    if (since != since::never_read) live = (*game).*member;
  });
  Adv::adv_idd = Adv::adv_arr.count();
  Adv::apply_difficulty();
}

std::string Data::state_json() {
  Saved_game game = capture(save_name, save_time);
  return game_to_json(game);
}

}  // namespace tarnwick
