#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "shell/lang.hpp"

namespace tarnwick {
namespace {

using Keys = std::multiset<std::string>;
using testing::IsEmpty;

Keys keys_that_the_game_reads() {
  Keys keys;
  Lang::fill([&](const std::string& key) { return *keys.insert(key); });
  return keys;
}

std::vector<std::string> without(const Keys& keys, const Keys& others) {
  std::vector<std::string> rest;
  std::ranges::set_difference(keys, others, std::back_inserter(rest));
  return rest;
}

TEST(Language_files, hold_exactly_the_keys_that_the_game_reads_and_none_is_empty) {
  const Keys wanted = keys_that_the_game_reads();
  for (const char* suffix : {"en", "zh_tw", "zh_cn"}) {
    const std::string path = fmt::format("{}/lang/tarnwick_s_{}.xml", TARNWICK_SOURCE_DIR, suffix);
    SCOPED_TRACE(path);
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(path.c_str()));

    Keys held;
    for (const pugi::xml_node unit : file.first_element_by_path("xliff/file/body").children("trans-unit")) {
      const char* key = unit.attribute("resname").value();
      EXPECT_STRNE(unit.child_value("source"), "") << key;
      held.insert(key);
    }
    EXPECT_THAT(without(wanted, held), IsEmpty()) << "missing";
    EXPECT_THAT(without(held, wanted), IsEmpty()) << "never read, or there twice";
  }
}

}  // namespace
}  // namespace tarnwick
