#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "menu/rapidjson.hpp"
#include "menu/saved_game.hpp"

namespace tarnwick {

// Why a slot cannot be trusted.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The deepest nesting that a slot may have: a map of known areas, in an adventurer, in the roster.
constexpr int deepest_nesting = 8;

// What a slot may hold, read from the largest game that play can make: the wizard's widest grid of 100 by
// 100 areas on the 102 floors that the research opens, and the 200 adventurers of the starting limit each
// with a map of every area (`packed_limit` says what that unpacks to). The reader stops at any of them,
// before it holds more. Its areas, placeholders counted:
constexpr std::size_t largest_grid = std::size_t{102} * 101 * 101;
// The longest table: a grid of kennels, five dogs to an area.
constexpr std::size_t longest_table = 5 * largest_grid + 1;
// All the values of a slot, the names of the records' fields counted: a cell holds about 100 of them, and
// each map one for each area.
constexpr std::size_t most_values = (128 + 200) * largest_grid;
// The longest text, far beyond any name that the player types.
constexpr std::size_t longest_text = std::size_t{4} << 20;
// What its records take once read, with room to spare: its cells of 200 bytes, its maps of a byte an
// area and its kennels' dogs of 36 bytes come to 0.6 GB.
constexpr std::size_t most_record_bytes = std::size_t{1} << 30;
// The most floors that a grid may have, far beyond what the research opens, since each is a grid of cells
// and every adventurer maps them all; and the most areas across and down, the wizard's limit.
constexpr int most_floors = 1000;
constexpr int widest = 100;

class Frame_stream;

// The stack of RapidJSON's reader, which gathers each text whole before it hands it on, and in an
// iterative reading holds a step for each level of nesting too: room for the longest text that the game
// writes, grown half again at a time, and no more.
class Reader_stack {
 public:
  static constexpr bool kNeedFree = true;

  void* Malloc(std::size_t size) { return Realloc(nullptr, 0, size); }
  void* Realloc(void* block, std::size_t /*size*/, std::size_t new_size) {
    if (new_size > most) throw Refused("a text is longer than any that the game writes");
    if (new_size == 0) {
      std::free(block);
      return nullptr;
    }
    void* const moved = std::realloc(block, new_size);
    if (moved == nullptr) throw std::bad_alloc();
    return moved;
  }
  static void Free(void* block) { std::free(block); }

 private:
  static constexpr std::size_t most = 2 * longest_text + 4096;
};

// A reader of slots, whose stack stops at the longest text.
using Slot_reader = rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, Reader_stack>;

// The JSON object of the slot format, with its keys in order.
std::string game_to_json(Saved_game& game);

// Reads the keys that the slot's release wrote, and for the first edition the old keys too. It checks
// syntax, depth, presence and types; whether the values make a sound game is `check_soundness`'s part.
// Throws Refused.
void json_to_game(std::string_view json, Saved_game& game, Old_keys& old);
// The same, unpacked from a slot file as it is read, so that the text is never held whole. The stream
// says whether its frame was damaged, and `whole` whether it ended with the object.
void json_to_game(Frame_stream& json, Saved_game& game, Old_keys& old);

}  // namespace tarnwick
