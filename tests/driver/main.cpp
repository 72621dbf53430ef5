// tarnwick-drive: the real game with no window or sound device, on a stepped clock.

#include <cstdlib>
#include <iostream>
#include <regex>
#include <span>

#include "support/driver.hpp"

namespace tarnwick {
namespace {

// Differs from EXIT_FAILURE, so a caller can tell bad arguments from a game that failed.
constexpr int exit_usage = 2;
constexpr const char* usage =
    R"(usage: tarnwick-drive [--seed N] [--platform 1|2|3] [--screen WxH] [--locale CODE] --saves DIR

Reads one command a line, and answers each with one line of JSON.
  tick N                   run N ticks
  click T, right-click T   T is "X Y", a display name (area_3_2) or a picture file (btn_ok.png)
  drag X1 Y1 X2 Y2, wheel N, type TEXT, key enter, key back, activate, deactivate
  tree                     what is shown, from the bottom up
  heard                    the sounds started and links opened since last asked
  state                    the running game, as a save would hold it
  shot FILE                draw the screen into a PNG file
)";

// Takes the arguments in pairs of name and value. A name without a value is left over at the end
// and refuses the whole line, as does a missing --saves. An option given twice keeps its last
// value.
std::optional<Harness::Options> options_from(std::span<char*> arguments) {
  Harness::Options options;
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string option = arguments[0];
    const std::string value = arguments[1];
    std::smatch parts;
    const auto reads = [&](const char* pattern) {
      return std::regex_match(value, parts, std::regex(pattern));
    };

    // Nineteen digits always fit 64 unsigned bits, so stoull cannot throw here. A known option
    // with a bad value matches no branch and ends in the last one, like an unknown option.
    if (option == "--seed" && reads(R"(\d{1,19})")) {
      options.seed = std::stoull(value);
    } else if (option == "--platform" && reads("[123]")) {
      options.platform = Platform{std::stoi(value)};
    } else if (option == "--screen" && reads(R"(([1-9]\d{2,3})x([1-9]\d{2,3}))")) {
      options.screen = {std::stoi(parts[1]), std::stoi(parts[2])};
    } else if (option == "--locale") {
      options.locale = value;
    } else if (option == "--saves") {
      options.saves = value;
    } else {
      return std::nullopt;
    }
  }
  return arguments.empty() && !options.saves.empty() ? std::optional(options) : std::nullopt;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) try {
  using namespace tarnwick;
  const auto options = options_from(std::span(argv, argc).subspan(1));
  if (!options) {
    std::cerr << usage;
    return exit_usage;
  }

  Harness game(*options);
  // Asks for the exit before reading, so no line is taken from the input once the game has ended.
  for (std::string line; !game.exited() && std::getline(std::cin, line);) {
    // endl flushes, so a program at the other end of a pipe gets each answer before it sends its
    // next command.
    std::cout << run_command(game, line) << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "tarnwick-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
