// libFuzzer's entry: feeds whatever it is given to the game as a slot file, the whole way from the label
// that the lists read to the check of a load, and plays whatever loads. A slot that is not a zstd frame is
// taken for its JSON and packed first. The mutator changes the JSON inside a frame rather than the frame's
// bytes, mostly: a byte at a time, or a record at a time, copying, moving, deleting and swapping the
// entries of any list and moving a record onto the place of another.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "menu/rapidjson.hpp"
#include "menu/slot_file.hpp"
#include "support/loader_feed.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace tarnwick {
namespace {

using Json = rapidjson::Value;
using Random = std::minstd_rand;

constexpr std::string_view frame_magic = "\x28\xb5\x2f\xfd";

std::size_t pick(Random& random, std::size_t below) {
  return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
}

// The value of an object's member `at`, counted from 0.
Json& member(Json& object, rapidjson::SizeType at) {
  return (object.MemberBegin() + at)->value;
}

// Every array in `value` that holds an entry besides its placeholder, the document's own lists first.
void gather_lists(Json& value, std::vector<Json*>& lists) {
  if (value.IsObject()) {
    for (rapidjson::SizeType at = 0; at < value.MemberCount(); ++at) gather_lists(member(value, at), lists);
  } else if (value.IsArray()) {
    if (value.Size() >= 2) lists.push_back(&value);
    for (Json& entry : value.GetArray()) gather_lists(entry, lists);
  }
}

// Every record that stands somewhere.
void gather_places(Json& value, std::vector<Json*>& places) {
  if (value.IsObject()) {
    if (value.HasMember("at_floor") && value.HasMember("at_x") && value.HasMember("at_y"))
      places.push_back(&value);
    for (rapidjson::SizeType at = 0; at < value.MemberCount(); ++at) gather_places(member(value, at), places);
  } else if (value.IsArray()) {
    for (Json& entry : value.GetArray()) gather_places(entry, places);
  }
}

// Moves entry `from` of `list` to `to`, the others closing up.
void move_entry(Json& list, std::size_t from, std::size_t to) {
  for (; from < to; ++from) list[from].Swap(list[from + 1]);
  for (; from > to; --from) list[from].Swap(list[from - 1]);
}

void change_a_record(rapidjson::Document& document, Random& random) {
  std::vector<Json*> lists;
  for (rapidjson::SizeType at = 0; at < document.MemberCount(); ++at) {
    Json& value = member(document, at);
    if (value.IsArray() && value.Size() >= 2) lists.push_back(&value);
  }
  if (lists.empty() || pick(random, 4) == 0) gather_lists(document, lists);
  if (lists.empty()) return;
  Json& list = *lists[pick(random, lists.size())];
  auto& memory = document.GetAllocator();
  const std::size_t entries = list.Size() - 1;
  const std::size_t one = 1 + pick(random, entries);
  const std::size_t other = 1 + pick(random, entries);
  switch (pick(random, 5)) {
    case 0: {  // a copy, anywhere in the list
      Json copy(list[static_cast<rapidjson::SizeType>(one)], memory);
      list.PushBack(copy, memory);
      move_entry(list, list.Size() - 1, other);
      break;
    }
    case 1: move_entry(list, one, other); break;
    case 2: list.Erase(list.Begin() + one); break;
    case 3:
      list[static_cast<rapidjson::SizeType>(one)].Swap(list[static_cast<rapidjson::SizeType>(other)]);
      break;
    default: {  // a record moved onto another's place, or the throne's
      std::vector<Json*> places;
      gather_places(document, places);
      if (places.empty()) return;
      Json& moved = *places[pick(random, places.size())];
      if (pick(random, 3) == 0 && document.HasMember("throne_at_floor")) {
        moved["at_floor"] = Json(document["throne_at_floor"], memory);
        moved["at_x"] = Json(document["throne_at_x"], memory);
        moved["at_y"] = Json(document["throne_at_y"], memory);
      } else {
        const Json& onto = *places[pick(random, places.size())];
        for (const char* axis : {"at_floor", "at_x", "at_y"}) moved[axis] = Json(onto[axis], memory);
      }
    }
  }
}

std::size_t give(const std::string& bytes, std::uint8_t* data, std::size_t max_size) {
  if (bytes.size() > max_size) return 0;
  std::copy(bytes.begin(), bytes.end(), data);
  return bytes.size();
}

std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  Random random(seed);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool packed = bytes.starts_with(frame_magic);
  std::string json;
  if (pick(random, 8) == 0 || (packed && unpack(bytes, json, 64 * max_size) != Unpacked::whole)) {
    return LLVMFuzzerMutate(data, size, max_size);  // the frame's own bytes
  }
  if (!packed) json = bytes;
  rapidjson::Document document;
  if (pick(random, 2) == 0 && !document.Parse(json.data(), json.size()).HasParseError() &&
      document.IsObject()) {
    for (std::size_t changes = 1 + pick(random, 3); changes > 0; --changes) change_a_record(document, random);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    json.assign(buffer.GetString(), buffer.GetSize());
  } else {
    const std::size_t length = json.size();
    const std::size_t room = std::max(length * 2, std::size_t{64});
    json.resize(room);
    json.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(json.data()), length, room));
  }
  // Now and then a slot of JSON becomes a frame, so that both kinds stay in the corpus.
  const bool pack_it = packed || pick(random, 16) == 0;
  const std::size_t given = give(pack_it ? pack(json) : json, data, max_size);
  return given > 0 ? given : LLVMFuzzerMutate(data, size, max_size);
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnwick::feed_slot_file({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  return tarnwick::mutate(data, size, max_size, seed);
}
