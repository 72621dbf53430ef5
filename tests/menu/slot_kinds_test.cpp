#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "menu/data.hpp"
#include "menu/slot_file.hpp"
#include "support/bounded_memory.hpp"
#include "support/new_game.hpp"
#include "support/saved_slots.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr int sound_slot = 1;
constexpr int slot = 2;

// What a file in the place of a slot is taken for.
enum class Taken { empty, damaged, listed_but_refused, sound };

struct Slot_kind {
  const char* what;
  // Lays the file at `path`, beside the sound slot `sound`; false if this machine cannot make it.
  std::function<bool(const fs::path& path, const fs::path& sound)> lay;
  Taken taken;
  // Unpacks to far more than the memory that its test may take.
  bool large = false;
};

// The sound slot's JSON, changed by `change`, packed into `path`.
bool changed_slot(const fs::path& path, const std::function<void(std::string& json)>& change) {
  std::string json = to_json(state_document());
  change(json);
  write_bytes(path, pack(json));
  return true;
}

// Its keys in another order: the label last, the language after the name and the time.
bool label_last(const fs::path& path) {
  const rapidjson::Document game = state_document();
  rapidjson::Document reordered(rapidjson::kObjectType);
  auto& memory = reordered.GetAllocator();
  const auto copy = [&](const rapidjson::Value& name, const rapidjson::Value& value) {
    reordered.AddMember(rapidjson::Value(name, memory), rapidjson::Value(value, memory), memory);
  };
  for (const auto& member : game.GetObject()) {
    const std::string_view key(member.name.GetString(), member.name.GetStringLength());
    if (key != "which_lang" && key != "save_name" && key != "save_time") copy(member.name, member.value);
  }
  for (const char* key : {"save_time", "save_name", "which_lang"})
    copy(rapidjson::Value(rapidjson::StringRef(key)), game[key]);
  write_bytes(path, pack(to_json(reordered)));
  return true;
}

constexpr std::string_view sound_label =
    R"({"which_lang":0,"save_name":"Sound","save_time":"2026.3.7      9:5:3",)";
constexpr std::size_t gib = std::size_t{1} << 30;

bool socket_at(const fs::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  if (path.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket's file stays
  return bound;
}

const Slot_kind kinds[]{
    {"no_file", [](auto&, auto&) { return true; }, Taken::empty},
    {"a_copy_of_a_sound_slot", [](auto& path, auto& sound) { return fs::copy_file(sound, path); },
     Taken::sound},
    {"a_link_to_a_sound_slot",
     [](auto& path, auto& sound) {
       fs::create_symlink(sound, path);
       return true;
     },
     Taken::damaged},
    {"a_fifo", [](auto& path, auto&) { return ::mkfifo(path.c_str(), 0644) == 0; }, Taken::damaged},
    {"a_folder", [](auto& path, auto&) { return fs::create_directory(path); }, Taken::damaged},
    {"a_socket", [](auto& path, auto&) { return socket_at(path); }, Taken::damaged},
    {"a_device", [](auto& path, auto&) { return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; },
     Taken::damaged},  // the endless zeros
    {"an_empty_file",
     [](auto& path, auto&) {
       write_bytes(path, "");
       return true;
     },
     Taken::damaged},
    {"larger_than_any_save",
     [](auto& path, auto& sound) {
       fs::copy_file(sound, path);               // whose label could be read
       fs::resize_file(path, packed_limit + 1);  // sparse, so it costs nothing
       return true;
     },
     Taken::damaged},
    {"cut_short_after_its_label",
     [](auto& path, auto&) {
       // Long enough that the frame holds many blocks, of which only the last is cut.
       changed_slot(path, [](std::string& json) {
         json.insert(json.size() - 1, ",\"more\":\"" + std::string(1 << 20, 'm') + '"');
       });
       const std::string whole = file_bytes(path);
       write_bytes(path, whole.substr(0, whole.size() - 8));
       return true;
     },
     Taken::listed_but_refused},  // the lists read no further than the label
    {"with_a_byte_order_mark",
     [](auto& path, auto&) {
       return changed_slot(path, [](std::string& json) { json.insert(0, "\xEF\xBB\xBF"); });
     },
     Taken::sound},
    {"with_the_label_last_and_in_another_order", [](auto& path, auto&) { return label_last(path); },
     Taken::sound},
    {"with_a_name_of_1_mb",
     [](auto& path, auto&) {
       return changed_slot(path, [](std::string& json) {
         const std::string name = "\"save_name\":\"";
         json.insert(json.find(name) + name.size(), std::string(1 << 20, 'n'));
       });
     },
     Taken::sound},
    // Small files that unpack to more than any game, each of which once cost gigabytes before the title
    // or at a click.
    {"nested_past_the_format_with_its_label_last",
     [](auto& path, auto&) {
       return packed_runs(path, {{R"({"a":)"},
                                 {"[", gib / 8},
                                 {"]", gib / 8},
                                 {R"(,"which_lang":0,"save_name":"Sound","save_time":"now"})"}});
     },
     Taken::damaged, true},
    {"with_its_label_and_then_a_list_of_values",
     [](auto& path, auto&) {
       return packed_runs(path, {{sound_label}, {R"("a":[)"}, {"0,", gib}, {"0]}"}});
     },
     Taken::listed_but_refused, true},
    {"with_a_name_of_1_gb",
     [](auto& path, auto&) {
       return packed_runs(path,
                          {{R"({"which_lang":0,"save_name":")"}, {"n", gib}, {R"(","save_time":"now"})"}});
     },
     Taken::damaged, true},
};

class Slot_kinds : public Slot_folder, public testing::WithParamInterface<Slot_kind> {};

// What is wrong with how the lists and the loader took the slot laid in `slot`.
std::string misjudged(Taken taken) {
  std::string wrong;
  const auto expect = [&](bool holds, const std::string& what) {
    if (!holds) wrong += what + "; ";
  };
  Data::init_vars();
  const Slot_label label = Data::savedata_arr.at(slot);  // before the load marks it
  testing::internal::CaptureStderr();
  const Checked_game game = Data::check_slot(slot);
  const std::string complaint = testing::internal::GetCapturedStderr();
  switch (taken) {
    case Taken::empty: expect(label.status == Slot_status::empty, "not listed as empty"); break;
    case Taken::damaged: expect(label.status == Slot_status::damaged, "not listed as damaged"); break;
    case Taken::listed_but_refused:
    case Taken::sound:
      expect(label.status == Slot_status::saved, "not listed as saved");
      expect(label.save_name.ends_with("Sound"), "listed as " + label.save_name.substr(0, 20));
      expect(!label.save_time.empty(), "listed without a time");
      break;
  }
  expect((game != nullptr) == (taken == Taken::sound), "loaded or refused wrongly: " + complaint);
  // A refusal says why.
  if (!game && taken != Taken::empty) {
    expect(complaint.find("was not loaded") != std::string::npos, "refused without a reason");
  }
  expect(Data::savedata_arr.at(sound_slot).status == Slot_status::saved, "the sound slot is harmed");
  return wrong;
}

// The lists and the loader take each kind alike, and neither opens what is not a regular file, nor waits
// on one. A slot that cannot be read costs only itself, and never more memory than a game of a few
// hundred megabytes.
TEST_P(Slot_kinds, are_listed_and_loaded_as_the_loader_takes_them) {
  start_new_game({.setting_dungeon_width = 6, .setting_dungeon_height = 5});
  Dungeon::dungeon_name = "Sound";
  ASSERT_TRUE(Data::Save_game(sound_slot));
  const fs::path path = slot_path(slot);
  if (!GetParam().lay(path, slot_path(sound_slot))) GTEST_SKIP() << "cannot make " << GetParam().what;

  if (GetParam().large) {
    EXPECT_EQ(within_memory(std::size_t{768} << 20, [] { return misjudged(GetParam().taken); }), "");
  } else {
    EXPECT_EQ(misjudged(GetParam().taken), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Each, Slot_kinds, testing::ValuesIn(kinds),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace tarnwick
