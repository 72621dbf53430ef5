/*
 * Checks the translation and change-note files in the source tree against what the code asks for,
 * in each language. The first test compares the keys that Lang::fill requests with the keys in
 * each file. The second reduces each change-note file to its releases and their numbers of notes,
 * which must agree with the releases known to the code and with the English file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/lang.hpp"
#include "shell/release.hpp"
#include "widgets/message_update.hpp"

namespace tarnwick {
namespace {

using Keys = std::multiset<std::string>;
using testing::ElementsAreArray;
using testing::IsEmpty;

// English has to stay first, because the change notes of the other languages are compared with it.
constexpr std::array suffixes{"en", "zh_tw", "zh_cn"};

// Lets Lang::fill run with a lookup that records each key and returns it as its own text. The
// wanted keys thus come from the code that reads them and need no second list.
Keys keys_that_the_game_reads() {
  Keys keys;
  Lang::fill([&](const std::string& key) { return *keys.insert(key); });
  return keys;
}

// Both sets are sorted, as set_difference requires, and copies are counted: a key held twice but
// wanted once is left over once. That is how a repeated key is found.
std::vector<std::string> without(const Keys& keys, const Keys& others) {
  std::vector<std::string> rest;
  std::ranges::set_difference(keys, others, std::back_inserter(rest));
  return rest;
}

TEST(Language_files, hold_exactly_the_keys_that_the_game_reads_and_none_is_empty) {
  const Keys wanted = keys_that_the_game_reads();
  for (const char* suffix : suffixes) {
    const std::string path = fmt::format("{}/lang/tarnwick_s_{}.xml", TARNWICK_SOURCE_DIR, suffix);
    SCOPED_TRACE(path);
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(path.c_str()));

    Keys held;
    for (const pugi::xml_node unit : file.first_element_by_path("xliff/file/body").children("trans-unit")) {
      // pugixml gives an empty string, not null, for a missing attribute, so a unit without a
      // resname is held as an empty key and reported as never read.
      const char* key = unit.attribute("resname").value();
      EXPECT_STRNE(unit.child_value("source"), "") << key;
      held.insert(key);
    }
    EXPECT_THAT(without(wanted, held), IsEmpty()) << "missing";
    EXPECT_THAT(without(held, wanted), IsEmpty()) << "never read, or there twice";
  }
}

// The releases as the change notes write them, each with its number of notes, in file order.
std::vector<std::pair<std::string, int>> releases_noted_in(const pugi::xml_document& file) {
  std::vector<std::pair<std::string, int>> releases;
  const auto notes = file.child("data").children("version");
  // Starts after the first version element, the placeholder, so the file must have at least one.
  for (auto note = std::next(notes.begin()); note != notes.end(); ++note) {
    const std::string release = note->attribute("num").value();
    EXPECT_STRNE(note->attribute("content").value(), "") << release;
    // Only neighbouring notes are counted together: 1.02, 1.02, 1.01 gives 1.02 with two and 1.01
    // with one. A release split over two places makes two entries and no longer matches a file
    // that keeps it together.
    if (releases.empty() || releases.back().first != release) releases.emplace_back(release, 0);
    ++releases.back().second;
  }
  return releases;
}

TEST(Change_notes, tell_the_same_releases_in_every_language_and_those_that_the_game_asks_for) {
  std::set<std::string> asked_for;
  for (const int release : releases_with_notes) asked_for.insert(notes_release(release));
  std::vector<std::pair<std::string, int>> english;
  for (const char* suffix : suffixes) {
    const std::string path = fmt::format("{}/update/update_{}.xml", TARNWICK_SOURCE_DIR, suffix);
    SCOPED_TRACE(path);
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(path.c_str()));
    const pugi::xml_node placeholder = file.child("data").child("version");
    EXPECT_STREQ(placeholder.attribute("num").value(), "1");  // never shown

    const auto releases = releases_noted_in(file);
    std::set<std::string> numbers;
    for (const auto& [release, count] : releases) numbers.insert(release);
    EXPECT_EQ(numbers, asked_for);
    // Filled by the first file only; the later ones must show the same releases, counts and order.
    if (english.empty()) english = releases;
    EXPECT_THAT(releases, ElementsAreArray(english));
  }
}

}  // namespace
}  // namespace tarnwick
