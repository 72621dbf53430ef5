/*
 * Turns one line of text into calls on the harness and answers with one JSON object. The line is
 * split into a command and the rest; commands that report write their keys into the open object,
 * and whatever is left over is tried as input. A std::runtime_error thrown on the way becomes an
 * answer with "ok" false and the message. Data_error is caught ahead of it and passed on to the
 * caller.
 */
#include "support/driver.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "menu/rapidjson.hpp"  // with the game's settings, which the sanitizers need
#include "platform/files.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

// Exactly `count` numbers, or nothing.
template <class Number = double>
std::optional<std::vector<Number>> numbers_in(const std::string& text, int count) {
  // The extra read after the last number has to fail. With a count of 2, "1 2" passes, while "1",
  // "1 x" and "1 2 3" give nothing; as a single int, "3.5" is refused because ".5" is left over.
  std::istringstream words(text);
  std::vector<Number> numbers(count);
  for (Number& number : numbers) words >> number;
  std::string more;
  return words && !(words >> more) ? std::optional(numbers) : std::nullopt;
}

// Unwraps the value, or throws the complaint that run_command reports as the error.
template <class T>
T required(std::optional<T> value, const std::string& complaint) {
  if (!value) throw std::runtime_error(complaint);
  return *value;
}

int whole_number(const std::string& text) {
  return required(numbers_in<int>(text, 1), "expected a whole number").front();
}

// Coordinates are tried first, so an object named "10 20" can't be reached by its name. An empty
// target is refused before the search, where it would match whatever has no name or no picture.
Point target_point(const Harness& game, const std::string& target) {
  if (const auto xy = numbers_in(target, 2)) return {(*xy)[0], (*xy)[1]};
  return required(target.empty() ? std::nullopt : game.find(target), "not on the screen: " + target);
}

void write_text(Json& json, const char* key, const std::string& text) {
  json.Key(key);
  json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write_measure(Json& json, const char* key, double measure) {
  json.Key(key);
  // Keeps two decimals, and writes whole results as integers: 12.346 becomes 12.35, and 12.001
  // becomes 12 rather than 12.0.
  const double rounded = std::round(measure * 100) / 100;
  rounded == std::floor(rounded) ? json.Int64(std::llround(rounded)) : json.Double(rounded);
}

void write_tree(Json& json, const std::vector<Shown>& tree) {
  json.Key("objects");
  json.StartArray();
  for (const Shown& shown : tree) {
    json.StartObject();
    write_measure(json, "x", shown.area.x);
    write_measure(json, "y", shown.area.y);
    write_measure(json, "w", shown.area.width);
    write_measure(json, "h", shown.area.height);
    // Names and pictures are left out when empty, but a text field with nothing in it still gets
    // its "text", because there the optional is set.
    if (!shown.name.empty()) write_text(json, "name", shown.name);
    if (!shown.picture.empty()) write_text(json, "picture", shown.picture);
    if (shown.text) write_text(json, "text", *shown.text);
    if (shown.clipped) {
      json.Key("clipped");
      json.Bool(true);
    }
    json.EndObject();
  }
  json.EndArray();
}

void write_list(Json& json, const char* key, const std::vector<std::string>& texts) {
  json.Key(key);
  json.StartArray();
  for (const std::string& text : texts) json.String(text.c_str());
  json.EndArray();
}

void write_state(Json& json) {
  if (Dungeon::dungeon_arr.empty()) throw std::runtime_error("no game is running");
  // The state is already JSON and goes in raw, without being parsed, so it must be one complete
  // object or the whole answer is spoilt.
  const std::string state = Data::state_json();
  json.Key("state");
  json.RawValue(state.data(), state.size(), rapidjson::kObjectType);
}

// Says whether the command is one of these.
bool give_input(Harness& game, const std::string& command, const std::string& rest) {
  if (command == "tick") {
    const int count = whole_number(rest);
    if (count < 0) throw std::runtime_error("time does not run backwards");
    game.tick(count);
  } else if (command == "click" || command == "right-click") {
    game.click(target_point(game, rest), command == "click" ? Button::left : Button::right);
  } else if (command == "drag") {
    const auto ends = required(numbers_in(rest, 4), "expected X1 Y1 X2 Y2");
    game.drag({ends[0], ends[1]}, {ends[2], ends[3]});
  } else if (command == "wheel") {
    game.wheel(whole_number(rest));
  } else if (command == "type") {
    game.type(rest);
  } else if (command == "key" && (rest == "enter" || rest == "back")) {
    game.key(rest == "enter" ? Key::enter : Key::back);
  } else if (command == "activate" || command == "deactivate") {
    game.activate(command == "activate");
  } else {
    // A key other than enter or back ends up here as well, and is reported as an unknown command.
    return false;
  }
  return true;
}

void carry_out(Harness& game, const std::string& line, Json& json) {
  const std::size_t space = line.find(' ');
  // With no space in the line, npos as the length takes all of it. Later spaces belong to the
  // rest, so "type a b" types "a b".
  const std::string command = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);

  if (command == "tree") {
    write_tree(json, game.tree());
  } else if (command == "heard") {
    const Heard heard = game.heard();
    write_list(json, "sounds", heard.sounds);
    write_list(json, "links", heard.links);
  } else if (command == "state") {
    write_state(json);
  } else if (command == "shot") {
    game.shot(rest);
  } else if (!give_input(game, command, rest)) {
    // Input is tried last because give_input acts on a command in the same step as it recognises
    // it.
    throw std::runtime_error("unknown command: " + line);
  }
}

// The buffer belongs to this one answer. A command that throws after writing some keys takes them
// with it, and the error answer starts from an empty object.
std::string answer(bool ok, auto write_rest) {
  rapidjson::StringBuffer buffer;
  Json json(buffer);
  json.StartObject();
  json.Key("ok");
  json.Bool(ok);
  write_rest(json);
  json.EndObject();
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

std::string run_command(Harness& game, const std::string& line) {
  try {
    return answer(true, [&](Json& json) { carry_out(game, line, json); });
  } catch (const Data_error&) {
    throw;  // the game can't go on without the file, here no more than in its window
  } catch (const std::runtime_error& error) {
    return answer(false, [&](Json& json) { write_text(json, "error", error.what()); });
  }
}

}  // namespace tarnwick
