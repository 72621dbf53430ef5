/*
 * Fills a small metainfo template from a readme and two releases, then parses the result again
 * with pugixml and reads the values back, so that escaping is checked by what a reader of the XML
 * would see. The last test gives templates that cannot be filled and expects each to be refused.
 */
#include "metainfo.hpp"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace tarnwick::package {
namespace {

using namespace std::chrono;
using testing::HasSubstr;
using testing::Not;

constexpr const char* template_xml =
    "<?xml version=\"1.0\"?><!-- to fill in --><component type=\"desktop-application\">"
    "<id/><name>Tarnwick</name><summary/><description/><screenshots/><releases/></component>";

// The ampersand and angle brackets would break the XML if they were written unescaped; the test
// expects them back unchanged after parsing.
const Readme readme{.summary = "Dungeon game",
                    .description = "Rooms & traps <and> monsters.",
                    .screenshots = {{"docs/title.png", "The title"}, {"docs/play.png", "Play"}}};

const std::vector<Release> releases{
    {.version = {1, 1, 23}, .date = 2026y / December / 29},
    {.version = {1, 1, 22}, .date = 2026y / December / 26, .notes = {"A & B"}}};

TEST(Metainfo, fills_the_template_from_the_readme_and_the_releases) {
  const std::string xml = metainfo(
      template_xml, {.id = "org.example.tarnwick", .screenshots_link = "https://h/x"}, readme, releases);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(xml.c_str()));
  const pugi::xml_node component = document.child("component");
  EXPECT_STREQ(component.child_value("id"), "org.example.tarnwick");
  EXPECT_STREQ(component.child_value("summary"), "Dungeon game");
  EXPECT_STREQ(component.child("description").child_value("p"), "Rooms & traps <and> monsters.");
  // The template's own comment must not reach the result.
  EXPECT_THAT(xml, Not(HasSubstr("to fill in")));

  const pugi::xml_node first = component.child("screenshots").first_child();
  EXPECT_STREQ(first.attribute("type").value(), "default");
  EXPECT_STREQ(first.child_value("image"), "https://h/x/docs/title.png");
  EXPECT_STREQ(first.child_value("caption"), "The title");
  // Just the first screenshot is marked as the default; the next one has no type attribute.
  EXPECT_FALSE(first.next_sibling().attribute("type"));

  const pugi::xml_node latest = component.child("releases").first_child();
  EXPECT_STREQ(latest.attribute("version").value(), "1.1.23");
  EXPECT_STREQ(latest.attribute("date").value(), "2026-12-29");
  // A release without notes has no description element at all, while the older one below it has a
  // list.
  EXPECT_FALSE(latest.child("description"));
  EXPECT_STREQ(latest.next_sibling().child("description").child("ul").child_value("li"), "A & B");
}

TEST(Metainfo, a_template_without_a_place_to_fill_is_refused) {
  // One template lacks the releases element, one has an id that already holds text, and the third,
  // in the loop below, is not well-formed XML.
  const std::string missing = "<component><id/><summary/><description/><screenshots/></component>";
  const std::string filled =
      "<component><id>x</id><summary/><description/><screenshots/><releases/></component>";
  for (const std::string& xml : {missing, filled, std::string("<component")}) {
    EXPECT_THROW(metainfo(xml, {}, readme, releases), Source_error) << xml;
  }
}

}  // namespace
}  // namespace tarnwick::package
