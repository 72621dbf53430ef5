/*
 * Reads a short Markdown readme and checks the parts taken from it: summary, description and
 * screenshots. A readme that lacks one of these must throw Source_error.
 */
#include "readme.hpp"

#include <gmock/gmock.h>

#include "releases.hpp"

namespace tarnwick::package {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(Readme, gives_the_summary_the_description_and_the_pictures_of_docs) {
  // The first sentence, "A dungeon game.", loses its article and full stop and gains a capital;
  // the rest of that paragraph, joined over the line break, is the description. Pictures count by
  // their path, so art/logo.png is passed over though a docs picture shares its line.
  const Readme readme = read_readme(
      "# Tarnwick\n"
      "\n"
      "A dungeon game. You are the new lord\n"
      "of a dungeon.\n"
      "\n"
      "![The title](docs/title.png)\n"
      "\n"
      "More, which is not the description.\n"
      "![A logo elsewhere](art/logo.png) ![The build menu](docs/card.png)\n");
  EXPECT_EQ(readme.summary, "Dungeon game");
  EXPECT_EQ(readme.description, "You are the new lord of a dungeon.");
  EXPECT_THAT(readme.screenshots, ElementsAre(Field(&Screenshot::file, "docs/title.png"),
                                              Field(&Screenshot::file, "docs/card.png")));
  EXPECT_EQ(readme.screenshots[1].caption, "The build menu");
}

TEST(Readme, that_does_not_say_what_the_game_is_or_shows_no_picture_is_refused) {
  for (const char* markdown : {"# Tarnwick\n\nA dungeon game\n\n![The title](docs/title.png)\n",
                               "# Tarnwick\n\nA dungeon game. Dig it.\n"}) {
    EXPECT_THROW(read_readme(markdown), Source_error) << markdown;
  }
}

}  // namespace
}  // namespace tarnwick::package
