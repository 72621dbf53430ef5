#include "menu/data.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <new>

#include "menu/game_json.hpp"
#include "menu/migrations.hpp"
#include "menu/recounts.hpp"
#include "menu/save_worker.hpp"
#include "menu/saved_game.hpp"
#include "menu/slot_file.hpp"
#include "menu/slot_label.hpp"
#include "menu/soundness.hpp"
#include "platform/storage.hpp"

namespace tarnwick {
namespace {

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

void mark_damaged(int slot) {
  Data::savedata_arr.at(slot) = {.status = Slot_status::damaged};
}

// What the last reset left in the saved statics. Replaced whole by each reset, and read only on the game
// thread.
Saved_game& noted_reset() {
  static Saved_game state;
  return state;
}

// The part of a save that runs on the worker. It reads only its own copy of the game and the catalogues,
// which the game thread rebuilds only once the saves in flight are done. A failure leaves its reason in
// `reason`.
bool write_slot(const std::filesystem::path& path, Saved_game& game, std::string& reason) {
  const std::string json = game_to_json(game);
  // A slot that unpacks to more would be refused at its next load, and the game in it lost.
  if (json.size() > unpacked_limit) {
    reason = "larger than any slot that can be loaded";
    return false;
  }
  // The loader's checks, on the text that would be written: a game that they would refuse costs this
  // save, and the slot keeps the game that it held.
  if (std::string why; !Data::check_save(json, &why)) {
    reason = "its loader would refuse it: " + why;
    return false;
  }
  const std::string packed = pack(json);
  if (packed.empty()) {
    reason = "pack: out of memory";
    return false;
  }
  return write_file_atomically(path, packed, reason);
}

// A slot's game, read by `read` into a copy of `reset`, brought up to date, recounted and checked.
Checked_game checked(const std::function<void(Saved_game&, Old_keys&)>& read, const Saved_game& reset,
                     std::string* why) {
  try {
    const auto game = std::make_shared<Saved_game>(reset);
    Old_keys old;
    read(*game, old);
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

Save_worker& save_worker() {
  static Save_worker worker;
  return worker;
}

// What a save in flight will give its slot, by ticket.
struct Pending_label {
  int slot;
  Slot_label label;
};
std::map<Save_worker::Ticket, Pending_label>& pending_labels() {
  static std::map<Save_worker::Ticket, Pending_label> pending;
  return pending;
}

// On the game thread: the labels, and then the listeners, of the saves that have come back. Says whether
// the save of `ticket` was among them and went well, and if not, leaves the reason in `why`.
bool report(const std::vector<Save_worker::Outcome>& outcomes, Save_worker::Ticket ticket = 0,
            std::string* why = nullptr) {
  bool that_one = false;
  for (const Save_worker::Outcome& outcome : outcomes) {
    const auto found = pending_labels().find(outcome.ticket);
    if (found == pending_labels().end()) continue;
    const Pending_label pending = std::move(found->second);
    pending_labels().erase(found);
    if (outcome.saved) {
      Data::savedata_arr.at(pending.slot) = pending.label;
      Data::save_name = pending.label.save_name;
      Data::save_time = pending.label.save_time;
    } else {
      fmt::print(stderr, "The game was not saved in slot {} ({}): {}\n", pending.slot,
                 slot_path(pending.slot).string(), outcome.why);
    }
    if (outcome.ticket == ticket) {
      that_one = outcome.saved;
      if (why != nullptr) *why = outcome.why;
    }
    Data::save_reported(pending.slot, outcome.saved, outcome.why);
  }
  return that_one;
}

Save_worker::Ticket start_saving(int slot) {
  const std::string name = Dungeon::dungeon_name;
  const std::string time = label_time();
  auto game = std::make_shared<Saved_game>(capture(name, time));
  const Save_worker::Ticket ticket = save_worker().start([path = slot_path(slot), game](std::string& why) {
    try {
      return write_slot(path, *game, why);
    } catch (const std::exception& failure) {
      why = failure.what();  // out of memory
      return false;
    }
  });
  pending_labels()[ticket] = {slot, {Slot_status::saved, name, time, Lang::which_lang}};
  return ticket;
}

}  // namespace

void Data::init_vars() {
  finish_saves();
  now_data = 0;
  for (int slot = 0; slot < slot_count; ++slot) {
    clear_stale_writes(slot_path(slot));
    savedata_arr.at(slot) = read_label(slot_path(slot));
  }
}

void Data::note_reset() {
  noted_reset() = capture({}, {});
}

Saved_game Data::reset_state() {
  Saved_game state = noted_reset();
  state.screen_size = Main::screen_size;
  return state;
}

std::optional<Language> Data::stored_language() {
  for (const Slot_label& label : savedata_arr) {
    if (label.status == Slot_status::saved) return label.which_lang;
  }
  return std::nullopt;
}

void Data::start_save(int slot) {
  start_saving(slot);
}

bool Data::Save_game(int slot, std::string* why) {
  const Save_worker::Ticket ticket = start_saving(slot);
  return report(save_worker().wait_for(ticket), ticket, why);
}

void Data::report_saves() {
  report(save_worker().take_outcomes());
}

void Data::finish_saves() {
  report(save_worker().wait_for_all());
}

Checked_game Data::check_slot(int slot) {
  // Nothing reads a slot half written.
  finish_saves();
  const std::filesystem::path path = slot_path(slot);
  const auto refuse = [&](const std::string& why) -> Checked_game {
    fmt::print(stderr, "Slot {} ({}) was not loaded: {}\n", slot, path.string(), why);
    mark_damaged(slot);
    return nullptr;
  };
  Input_file file(path);
  switch (file.state()) {
    case Read_result::absent: savedata_arr.at(slot) = {}; return nullptr;
    case Read_result::failed: return refuse(file.why());
    case Read_result::read: break;
  }
  if (file.size() > packed_limit) return refuse("read: larger than any slot that can be loaded");
  // Unpacked as it is read, so that the text is never held whole.
  Frame_stream stream(file);
  std::string why;
  Checked_game game =
      checked([&](Saved_game& into, Old_keys& old) { json_to_game(stream, into, old); }, reset_state(), &why);
  if (!game && file.state() == Read_result::failed) return refuse(file.why());
  return game ? game : refuse(why.starts_with("unpack: ") ? why : "check: " + why);
}

Checked_game Data::read_game(std::string_view json, std::string* why) {
  return read_game(json, reset_state(), why);
}

Checked_game Data::read_game(std::string_view json, const Saved_game& reset, std::string* why) {
  return checked([&](Saved_game& into, Old_keys& old) { json_to_game(json, into, old); }, reset, why);
}

bool Data::check_save(std::string_view json, std::string* why) {
  // A slot of this release lacks no key and no field, so it is read into a bare state: the check needs no
  // copy of a reset.
  return read_game(json, Saved_game{}, why) != nullptr;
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
