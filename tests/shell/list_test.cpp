/*
 * Checks the text of the std::out_of_range that List and Slots throw for an entry they lack. Each
 * case pairs a call with the expected message, which gives the entry, the name of the list if it
 * has one, its size and its element type. Entries of a list count from 1, so 0 is refused just
 * like size + 1.
 */
#include "shell/list.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "shell/slots.hpp"

namespace tarnwick {
namespace {

struct db_row {
  int no = 0;
};

// Another type of exception is not caught and fails the test.
std::string error_of(auto&& ask) {
  try {
    ask();
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  return "nothing thrown";
}

// A failure must point at the table that fell behind, not only at a number.
TEST(List, an_entry_that_it_lacks_is_refused_with_the_list_and_what_it_holds) {
  const List<std::string> names = List<std::string>(3).named("ROOM_NAME");
  List<db_row> rows(2);
  const List<db_row> copy = List<db_row>(1).named("the rows");
  // This name is built at run time from a temporary string, so the list has to keep the text
  // itself for the later message.
  const List<List<std::string>> pages = List<List<std::string>>(1).named(std::string("NEW_") + "12");
  Slots<int, 4> slots;
  const struct {
    std::function<void()> ask;
    const char* says;
  } cases[] = {
      {[&] { (void)names[4]; }, "entry 4 asked of ROOM_NAME, a list of 3 std::string"},
      {[&] { (void)names[0]; }, "entry 0 asked of ROOM_NAME, a list of 3 std::string"},
      {[&] { (void)rows[3]; }, "entry 3 asked of a list of 2 db_row"},
      {[&] { rows.remove(-1); }, "entry -1 asked of a list of 2 db_row"},
      {[&] { (void)List<db_row>(copy)[2]; }, "entry 2 asked of the rows, a list of 1 db_row"},
      {[&] { (void)slots[5]; }, "entry 5 asked of a list of 4 int"},
      {[&] { (void)pages[2]; }, "entry 2 asked of NEW_12, a list of 1 List<std::string>"},
  };
  for (const auto& [ask, says] : cases) EXPECT_EQ(error_of(ask), says);
}

}  // namespace
}  // namespace tarnwick
