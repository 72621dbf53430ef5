#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/signal.hpp"
#include "shell/lang.hpp"

namespace tarnwick {

struct Saved_game;

// A saved game that has been read, brought up to date and found sound. Null if it was not.
using Checked_game = std::shared_ptr<const Saved_game>;

enum class Slot_status { empty, saved, damaged };

// What the save and load lists show of a slot. Only a `saved` one has a label and a language.
struct Slot_label {
  Slot_status status = Slot_status::empty;
  std::string save_name;
  std::string save_time;
  Language which_lang = Language::unchosen;
};

// The five saved games.
struct Data {
  static constexpr int slot_count = 5;
  static constexpr int auto_save_slot = 0;

  static inline std::array<Slot_label, slot_count> savedata_arr;
  static inline int now_data = 0;  // the slot last chosen

  // The label of the game in play, as of its last save or load.
  static inline std::string save_name;
  static inline std::string save_time;

  // Reads the label of each slot in the storage folder, once every save in flight is done, and clears away
  // what saves that were stopped half way left beside the slots.
  static void init_vars();

  // Called at the end of every reset: takes note of what the reset left in each static that a slot
  // holds.
  static void note_reset();
  // The state that a slot is read into: what the last reset left, in the window size in use.
  static Saved_game reset_state();

  // The language of the first slot that holds a game.
  static std::optional<Language> stored_language();

  // Writes the running game, as of this tick, into `slot`, whole or not at all. The game thread only copies
  // the state: the rest runs on the save worker, after the saves asked before it, and the game goes on at
  // once. After a failure the slot is as it was. A game that `read_game` would refuse is not written, and
  // the reason for any failure goes to standard error when it is reported.
  static void start_save(int slot);
  // The same, and waits for it: for a page that shows the outcome of its own save. A failure leaves its
  // reason in `why`: "create the folder: Not a directory".
  [[nodiscard]] static bool Save_game(int slot, std::string* why = nullptr);

  // On the game thread, once for each save, when the worker is done with it: the slot's label, and the
  // label of the game in play, are those of a save that went well, and then `save_reported` is told.
  // `report_saves` takes what has come in, and is called each tick; `finish_saves` waits for every save in
  // flight first, and is called before anything reads a slot, resets the game or ends it.
  static void report_saves();
  static void finish_saves();
  // The slot, whether it holds the save, and the reason if not.
  static inline Signal<int, bool, const std::string&> save_reported;

  // The first step of a load, which leaves the running game alone. A slot that is refused is marked as
  // damaged in `savedata_arr`, and the reason goes to standard error; its file is not touched.
  static Checked_game check_slot(int slot);
  // The part of that step after unpacking: the slot's JSON read into `reset`, brought up to date, recounted
  // and checked. A refused one leaves the reason in `why`. Without `reset`, into `reset_state()`.
  static Checked_game read_game(std::string_view json, const Saved_game& reset, std::string* why = nullptr);
  static Checked_game read_game(std::string_view json, std::string* why = nullptr);
  // The check that a save runs on the JSON that it is about to write, before it replaces the slot.
  [[nodiscard]] static bool check_save(std::string_view json, std::string* why = nullptr);

  // The second step, after `init_vars_2`: makes `game` the running game, with its difficulty applied.
  // Its language, volumes and window size are set, but it is for the caller to put them into effect.
  static void Load_game(const Checked_game& game);

  // The running game as the JSON object that a save would hold, under its present label.
  static std::string state_json();
};

}  // namespace tarnwick
