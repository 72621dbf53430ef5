// Makes the package's texts from the game's own files, so that they never disagree with them: the
// changelog and the software centres' releases from the change notes, the descriptions from the README.
//
//   tarnwick-package-texts NAME=VALUE...
//
// version, maintainer, id and screenshots_link are the settings; notes, dates, readme, metainfo and manual
// the files read; out the folder that receives changelog, description, metainfo.xml and tarnwick.6.

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "debian.hpp"
#include "metainfo.hpp"

namespace {

using namespace tarnwick::package;
namespace fs = std::filesystem;

std::map<std::string, std::string> read_arguments(int count, char** arguments) {
  std::map<std::string, std::string> settings;
  for (int i = 1; i < count; ++i) {
    const std::string argument = arguments[i];
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) throw Source_error(fmt::format("\"{}\" is not NAME=VALUE", argument));
    settings[argument.substr(0, equals)] = argument.substr(equals + 1);
  }
  for (const char* name : {"version", "maintainer", "id", "screenshots_link", "notes", "dates", "readme",
                           "metainfo", "manual", "out"}) {
    if (!settings.contains(name)) throw Source_error(fmt::format("{}= is missing", name));
  }
  return settings;
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << text) || !file.flush()) throw Source_error(fmt::format("cannot write {}", path.string()));
}

// The manual's @VERSION@ and @DATE@ become the release's.
std::string manual(std::string text, const Release& release) {
  for (const auto& [mark, value] :
       {std::pair{"@VERSION@", release.version.text()}, std::pair{"@DATE@", iso_date(release.date)}}) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, std::string(mark).size(), value);
  }
  return text;
}

void make_texts(std::map<std::string, std::string> settings) {
  const auto releases =
      read_releases(settings["notes"], settings["dates"], parse_version(settings["version"]));
  const Readme readme = read_readme(read_file(settings["readme"]));
  const Listing listing{.id = settings["id"], .screenshots_link = settings["screenshots_link"]};

  const fs::path out = settings["out"];
  write_file(out / "changelog", debian_changelog(releases, settings["maintainer"]));
  write_file(out / "description", debian_description(readme) + "\n");
  write_file(out / "metainfo.xml", metainfo(read_file(settings["metainfo"]), listing, readme, releases));
  write_file(out / "tarnwick.6", manual(read_file(settings["manual"]), releases.front()));
}

}  // namespace

int main(int count, char** arguments) {
  try {
    make_texts(read_arguments(count, arguments));
  } catch (const Source_error& error) {
    fmt::print(stderr, "tarnwick-package-texts: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
