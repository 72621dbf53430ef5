/*
 * Hands the picture and language readers files that are absent or of the wrong kind, and checks
 * that each throws a Data_error whose message gives the file and the reason.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "platform/files.hpp"
#include "platform/picture.hpp"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::Not;

// The game cannot start without them, and the player is told which file it was.
TEST(Data_files, one_that_is_missing_or_spoilt_is_an_error_that_names_it) {
  // The outer call only stores a copy of the path; the reading waits until the inner function runs
  // inside the try block below.
  const auto picture = [](const std::string& path) { return [path] { Picture::read(path); }; };
  const auto texts = [](const std::string& path) { return [path] { read_xliff(path); }; };
  const struct {
    std::function<void()> read;
    std::string file, reason;
  } cases[] = {
      {picture("pic/no_such_picture.png"), "no_such_picture.png", "not found"},
      {picture("lang/tarnwick_s_en.xml"), "tarnwick_s_en.xml", "format"},
      {texts("lang/no_such_language.xml"), "no_such_language.xml", "not found"},
      {texts("update/update_en.xml"), "update_en.xml", "not an XLIFF file"},
  };
  for (const auto& [read, file, reason] : cases) {
    try {
      read();
      ADD_FAILURE() << file << " was read";
    } catch (const Data_error& error) {
      const std::string message = error.what();
      EXPECT_THAT(message, HasSubstr(file));
      EXPECT_THAT(message, HasSubstr(reason));
      // Searches only what follows the first mention: for "a.png: not found" that is ": not
      // found".
      EXPECT_THAT(message.substr(message.find(file) + file.size()), Not(HasSubstr(file))) << "named twice";
    }
  }
}

}  // namespace
}  // namespace tarnwick
