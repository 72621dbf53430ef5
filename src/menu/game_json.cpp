#include "menu/game_json.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "menu/rapidjson.hpp"
#include "menu/record_fields.hpp"
#include "menu/slot_file.hpp"

namespace tarnwick {
namespace {

using Json_writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Json_value = rapidjson::Value;

// The lowest and highest value of each code that a slot holds.
template <class Code>
struct Code_range;
template <class Code, int Low, int High>
struct Range_of {
  static constexpr int low = Low;
  static constexpr int high = High;
};
template <>
struct Code_range<Language> : Range_of<Language, 0, 3> {};
template <>
struct Code_range<Goal_stat> : Range_of<Goal_stat, 0, 2> {};
template <>
struct Code_range<Goal> : Range_of<Goal, 0, Main::game_goal_num> {};
template <>
struct Code_range<Theme> : Range_of<Theme, 0, 3> {};
template <>
struct Code_range<Room_kind> : Range_of<Room_kind, 0, room_kind_count> {};
template <>
struct Code_range<Terrain> : Range_of<Terrain, 1, terrain_count> {};
template <>
struct Code_range<Build_stat> : Range_of<Build_stat, 0, 3> {};
template <>
struct Code_range<Direction> : Range_of<Direction, 0, 7> {};
template <>
struct Code_range<Work_stat> : Range_of<Work_stat, 0, 6> {};
template <>
struct Code_range<Adv_kind> : Range_of<Adv_kind, 0, 1> {};
template <>
struct Code_range<Adv_stat> : Range_of<Adv_stat, 0, 5> {};
template <>
struct Code_range<Adv_target> : Range_of<Adv_target, 0, 2> {};

template <class T>
concept Record = requires(T& record, int& field) {
  fields(field, record);
};

template <class T>
struct Is_list : std::false_type {};
template <class T>
struct Is_list<List<T>> : std::true_type {};
template <class T, int Count>
struct Is_list<Slots<T, Count>> : std::true_type {};

// Tables of state by kind or number hold nothing in slot 0; rosters hold the number 0.
template <class T>
constexpr bool null_placeholder =
    std::is_same_v<T, db_room_stat> || std::is_same_v<T, db_monster_base_stat> ||
    std::is_same_v<T, db_equipment_stat> || std::is_same_v<T, db_research_room_stat> ||
    std::is_same_v<T, db_research_upgrade_stat>;

// Writing

class Out {
 public:
  // `buffer` is the one that `writer` writes into.
  Out(Json_writer& writer, rapidjson::StringBuffer& buffer) : writer_(writer), buffer_(buffer) {}

  void operator()(const char* name, auto&& value, int /*since*/ = since::first_edition) {
    writer_.Key(name);
    write(value);
  }

  void write(int value) { writer_.Int(value); }
  void write(bool value) { writer_.Bool(value); }
  void write(const std::string& value) {
    writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  }
  void write(Raw_json raw) {
    if (raw.text.empty()) {
      writer_.Null();
    } else {
      writer_.RawValue(raw.text.data(), raw.text.size(), rapidjson::kArrayType);
    }
  }
  void write(Theme theme) { writer_.Double(static_cast<double>(theme)); }  // a real, as it always was
  template <class Code>
  requires std::is_enum_v<Code>
  void write(Code code) { writer_.Int(static_cast<int>(code)); }

  template <class T>
  void write(List<T>& list) {
    placeholder<T>();
    for (auto&& entry : list) write(entry);
    writer_.EndArray();
  }
  template <class T, int Count>
  void write(Slots<T, Count>& slots) {
    placeholder<T>();
    for (T& entry : slots) write(entry);
    writer_.EndArray();
  }
  template <class T>
  void write(std::vector<T>& entries) {
    writer_.StartArray();
    for (T& entry : entries) write(entry);
    writer_.EndArray();
  }
  // The largest part of a late game by far, so it is spelt out here rather than value by value, straight
  // into room made at the end of the text for the longest that it can be.
  void write(Known_areas& known) {
    constexpr std::string_view yes = ",true";
    constexpr std::string_view no = ",false";
    // ",[false" and "]" around its rows, and ",[0" and "]" around its columns.
    const std::size_t column = 8 + static_cast<std::size_t>(known.height()) * no.size();
    const std::size_t floor = 4 + static_cast<std::size_t>(known.width()) * column;
    const std::size_t room = 2 + static_cast<std::size_t>(known.floor_count()) * floor;
    writer_.RawValue("", 0, rapidjson::kArrayType);  // what stands before a value, and nothing more
    char* const start = buffer_.Push(room);
    char* at = start;
    const auto put = [&at](std::string_view piece) {
      std::memcpy(at, piece.data(), piece.size());
      at += piece.size();
    };
    *at++ = '[';
    for (int floor_no = 0; floor_no < known.floor_count(); ++floor_no) {
      put(floor_no == 0 ? "[0" : ",[0");
      for (int x = 1; x <= known.width(); ++x) {
        put(",[false");
        for (int y = 1; y <= known.height(); ++y) put(known.knows({floor_no, x, y}) ? yes : no);
        *at++ = ']';
      }
      *at++ = ']';
    }
    *at++ = ']';
    buffer_.Pop(room - static_cast<std::size_t>(at - start));
  }
  template <Record T>
  void write(T& record) {
    writer_.StartObject();
    fields(*this, record);
    writer_.EndObject();
  }

 private:
  template <class T>
  void placeholder() {
    writer_.StartArray();
    if constexpr (std::is_same_v<T, bool>) {
      writer_.Bool(false);
    } else if constexpr (null_placeholder<T>) {
      writer_.Null();
    } else {
      writer_.Int(0);
    }
  }

  Json_writer& writer_;
  rapidjson::StringBuffer& buffer_;
};

// Reading

class In {
 public:
  // `version` is the release that wrote the slot.
  explicit In(int version = 0) : version_(version) {}

  // A key of the slot itself, which must be there once the slot's edition writes it.
  void key(const char* name, auto&& value) {
    const Json_value* found = member(name);
    if (found == nullptr) throw Refused(fmt::format("the slot lacks \"{}\"", name));
    read(*found, value);
  }
  // A field of a record, which must be there once the slot's edition writes it.
  void operator()(const char* name, auto&& value, int since = since::first_edition) {
    if (const Json_value* found = member(name)) {
      read(*found, value);
    } else if (since <= version_) {
      throw Refused(fmt::format("a record lacks \"{}\"", name));
    }
  }

  // The object whose members the calls above look for.
  void look_in(const Json_value& object) {
    if (!object.IsObject()) throw Refused("a record is not an object");
    object_ = &object;
    next_ = object.MemberBegin();
  }

  void read(const Json_value& json, int& value) {
    if (!json.IsInt()) throw Refused("a number is not a whole number of 32 bits");
    value = json.GetInt();
  }
  void read(const Json_value& json, bool& value) {
    if (!json.IsBool()) throw Refused("a yes-or-no is not one");
    value = json.GetBool();
  }
  void read(const Json_value& json, std::string& value) {
    if (!json.IsString()) throw Refused("a text is not one");
    spend(1, json.GetStringLength());
    value.assign(json.GetString(), json.GetStringLength());
  }
  void read(const Json_value& json, Raw_json raw) {
    raw.text.clear();
    if (json.IsNull()) return;
    rapidjson::StringBuffer buffer;
    Json_writer writer(buffer);
    json.Accept(writer);
    spend(1, buffer.GetSize());
    raw.text.assign(buffer.GetString(), buffer.GetSize());
  }
  void read(const Json_value& json, Theme& theme) {
    if (!json.IsNumber()) throw Refused("the music is not a number");
    const double number = json.GetDouble();
    if (!(number >= 0 && number <= 3) || number != static_cast<int>(number)) {
      throw Refused("the music is not one of the themes");
    }
    theme = Theme{static_cast<int>(number)};
  }
  template <class Code>
  requires std::is_enum_v<Code>
  void read(const Json_value& json, Code& code) {
    int number = 0;
    read(json, number);
    if (number < Code_range<Code>::low || number > Code_range<Code>::high) {
      throw Refused(fmt::format("a code is {}, outside {} to {}", number, Code_range<Code>::low,
                                Code_range<Code>::high));
    }
    code = Code{number};
  }

  template <class T>
  void read(const Json_value& json, List<T>& list) {
    const auto entries = table(json);
    spend(sizeof(T), entries.Size());
    list = List<T>(static_cast<int>(entries.Size()) - 1);
    for (int index = 1; index <= list.count(); ++index) {
      if constexpr (std::is_same_v<T, bool>) {
        bool entry = false;  // a list of them packs its bits
        read(entries[index], entry);
        list[index] = entry;
      } else {
        read(entries[index], list[index]);
      }
    }
  }
  template <class T, int Count>
  void read(const Json_value& json, Slots<T, Count>& slots) {
    const auto entries = table(json);
    if (entries.Size() != Count + 1) throw Refused(fmt::format("a table does not hold {} entries", Count));
    for (int index = 1; index <= Count; ++index) read(entries[index], slots[index]);
  }
  template <class T>
  void read(const Json_value& json, std::vector<T>& entries) {
    if (!json.IsArray()) throw Refused("a table is not an array");
    spend(sizeof(T), json.Size());
    entries.resize(json.Size());
    for (rapidjson::SizeType index = 0; index < json.Size(); ++index) read(json[index], entries[index]);
  }
  void read(const Json_value& json, Known_areas& known);
  template <Record T>
  void read(const Json_value& json, T& record) {
    const Json_value* outer = object_;
    const auto outer_next = next_;
    look_in(json);
    fields(*this, record);
    object_ = outer;
    next_ = outer_next;
  }

 private:
  // One-based: entry 0 is the placeholder.
  static Json_value::ConstArray table(const Json_value& json) {
    if (!json.IsArray()) throw Refused("a table is not an array");
    if (json.Empty()) throw Refused("a table lacks its placeholder");
    const Json_value& placeholder = json[0];
    const bool plain =
        placeholder.IsNull() || placeholder.IsFalse() || (placeholder.IsInt() && placeholder.GetInt() == 0);
    if (!plain) throw Refused("a table's placeholder is not 0, false or null");
    return json.GetArray();
  }

  // Takes note of the room that `count` entries of `size` bytes take, within what the records of the
  // largest game take.
  void spend(std::size_t size, std::size_t count) {
    spent_ += size * count;
    if (spent_ > most_record_bytes)
      throw Refused("the slot's records take more room than the largest game's");
  }

  // The keys stand in order, so the next one is tried first.
  const Json_value* member(const char* name) {
    if (next_ != object_->MemberEnd() && next_->name == name) return &(next_++)->value;
    const auto found = object_->FindMember(name);
    if (found == object_->MemberEnd()) return nullptr;
    next_ = found + 1;
    return &found->value;
  }

  int version_;
  std::size_t spent_ = 0;
  const Json_value* object_ = nullptr;
  Json_value::ConstMemberIterator next_;
};

void In::read(const Json_value& json, Known_areas& known) {
  if (!json.IsArray() || json.Empty()) throw Refused("a map of known areas is not an array of floors");
  const auto columns_of = [](const Json_value& floor) {
    if (!floor.IsArray() || floor.Empty()) throw Refused("a floor of a map is not an array of columns");
    return static_cast<int>(floor.Size()) - 1;
  };
  const int width = columns_of(json[0]);
  int height = 0;
  if (width > 0) {
    const Json_value& column = json[0][1];
    if (!column.IsArray() || column.Empty()) throw Refused("a column of a map is not an array");
    height = static_cast<int>(column.Size()) - 1;
  }
  const auto floors = static_cast<int>(json.Size());
  if (width > widest || height > widest || floors > most_floors + 2)
    throw Refused("a map is larger than any grid");
  spend(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), static_cast<std::size_t>(floors));
  known = Known_areas(width, height);
  known.forget(0, floors - 1);
  for (int floor = 0; floor < floors; ++floor) {
    const Json_value& columns = json[floor];
    if (columns_of(columns) != width) throw Refused("the floors of a map differ in width");
    for (int x = 1; x <= width; ++x) {
      const auto rows = table(columns[x]);
      if (static_cast<int>(rows.Size()) - 1 != height) throw Refused("the columns of a map differ in height");
      for (int y = 1; y <= height; ++y) {
        bool knows = false;
        read(rows[y], knows);
        if (knows) known.mark({floor, x, y});
      }
    }
  }
}

// Builds the document as the text is parsed, and stops the parse where it nests deeper, or holds more,
// than the largest game: one pass, where a scan and a parse took two. It is told of each value before the
// document takes it, and of each array and object before the parser steps into it, so that neither the
// parser nor any reader after it recurses deeper than the format, nor holds more than the budget.
class Bounded_document {
 public:
  explicit Bounded_document(rapidjson::Document& document) : document_(document) {}

  // Why it stopped the parse, if it did.
  const char* refusal() const { return refusal_; }

  bool Null() { return value() && document_.Null(); }
  bool Bool(bool value) { return this->value() && document_.Bool(value); }
  bool Int(int value) { return this->value() && document_.Int(value); }
  bool Uint(unsigned value) { return this->value() && document_.Uint(value); }
  bool Int64(std::int64_t value) { return this->value() && document_.Int64(value); }
  bool Uint64(std::uint64_t value) { return this->value() && document_.Uint64(value); }
  bool Double(double value) { return this->value() && document_.Double(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return value() && document_.RawNumber(text, length, copy);
  }
  bool String(const char* text, rapidjson::SizeType length, bool copy) {
    return value() && fits(length) && document_.String(text, length, copy);
  }
  // A member's name is a value of the document too, though not an entry of a table.
  bool Key(const char* text, rapidjson::SizeType length, bool copy) {
    return counted() && fits(length) && document_.Key(text, length, copy);
  }
  bool StartObject() { return value() && deeper(false) && document_.StartObject(); }
  bool EndObject(rapidjson::SizeType count) {
    --depth_;
    return document_.EndObject(count);
  }
  bool StartArray() { return value() && deeper(true) && document_.StartArray(); }
  bool EndArray(rapidjson::SizeType count) {
    --depth_;
    return document_.EndArray(count);
  }

 private:
  bool refuse(const char* why) {
    refusal_ = why;
    return false;
  }
  bool counted() { return ++values_ <= most_values || refuse("the slot holds more than the largest game"); }
  bool value() {
    if (!counted()) return false;
    if (depth_ == 0 || !in_table_[depth_]) return true;
    return ++entries_[depth_] <= longest_table || refuse("a table is longer than any of the largest game");
  }
  bool fits(rapidjson::SizeType length) {
    return length <= longest_text || refuse("a text is longer than any that the game writes");
  }
  bool deeper(bool table) {
    if (++depth_ > deepest_nesting) return refuse("the slot is nested too deeply");
    in_table_[depth_] = table;
    entries_[depth_] = 0;
    return true;
  }

  rapidjson::Document& document_;
  int depth_ = 0;
  std::array<bool, deepest_nesting + 1> in_table_{};
  std::array<std::size_t, deepest_nesting + 1> entries_{};
  std::size_t values_ = 0;
  const char* refusal_ = nullptr;
};

// Anything after the object is refused along with syntax errors.
template <class Stream>
void parse_slot(Stream& text, rapidjson::Document& document) {
  const char* refusal = nullptr;
  bool parsed = false;
  auto parse = [&](rapidjson::Document& into) {
    Bounded_document handler(into);
    Slot_reader reader;
    parsed = !reader.Parse(text, handler).IsError();
    refusal = handler.refusal();
    return parsed;
  };
  document.Populate(parse);
  if (refusal != nullptr) throw Refused(refusal);
  if (!parsed) throw Refused("the slot is not one JSON value");
}

int version_of(const Json_value& root) {
  In in;
  in.look_in(root);
  int parts[3]{};
  in.key("version_num_1", parts[0]);
  in.key("version_num_2", parts[1]);
  in.key("version_num_3", parts[2]);
  for (const int part : parts) {
    if (part < 0 || part > 99) throw Refused("the slot's version is not a release");
  }
  return version_number(parts[0], parts[1], parts[2]);
}

}  // namespace

std::string game_to_json(Saved_game& game) {
  // Room for as much as last time, so that the text is not moved as it grows.
  static std::atomic<std::size_t> last_size = std::size_t{1} << 20;
  rapidjson::StringBuffer buffer(nullptr, last_size + last_size / 8);
  Json_writer writer(buffer);
  Out out(writer, buffer);
  writer.StartObject();
  saved_keys([&](const char* name, auto member, auto& /*live*/, int /*since*/) { out(name, game.*member); });
  writer.EndObject();
  last_size = buffer.GetSize();
  return {buffer.GetString(), buffer.GetSize()};
}

namespace {

void document_to_game(const rapidjson::Document& document, Saved_game& game, Old_keys& old) {
  if (!document.IsObject()) throw Refused("the slot is not an object");

  // A newer release than this one wrote nothing that this one lacks.
  const int version = std::min(version_of(document),
                               version_number(Main::version_num_1, Main::version_num_2, Main::version_num_3));
  In in(version);
  in.look_in(document);
  saved_keys([&](const char* name, auto member, auto& /*live*/, int since) {
    if (since <= version) in.key(name, game.*member);
  });
  game.regulars_marked = std::ranges::all_of(document["adv_arr"].GetArray(), [](const Json_value& adv) {
    return adv.IsNumber() || adv.HasMember("regular_yn");  // the placeholder, or a record read above
  });
  if (version < since::second_edition) {
    in.look_in(document);
    old_keys([&](const char* name, auto member) { in.key(name, old.*member); });
  }
}

}  // namespace

// A byte-order mark before the object is passed over, as it always was.
void json_to_game(std::string_view json, Saved_game& game, Old_keys& old) {
  rapidjson::Document document;
  rapidjson::MemoryStream bytes(json.data(), json.size());
  rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> text(bytes);
  parse_slot(text, document);
  document_to_game(document, game, old);
}

void json_to_game(Frame_stream& json, Saved_game& game, Old_keys& old) {
  rapidjson::Document document;
  try {
    parse_slot(json, document);
  } catch (const Refused&) {
    if (json.damaged()) throw Refused("unpack: not one whole frame of a slot");
    throw;
  }
  if (!json.whole()) throw Refused("unpack: not one whole frame of a slot");
  document_to_game(document, game, old);
}

}  // namespace tarnwick
