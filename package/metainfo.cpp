/*
 * Parses an XML template, fills its empty elements in place and gives the whole document back as
 * UTF-8 text. Elements to fill are first checked to be present and empty, so a template of the
 * wrong shape ends in a Source_error. Values go in as plain text, and pugixml escapes them on
 * saving.
 */
#include "metainfo.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace tarnwick::package {
namespace {

// The template's empty element of that name, which must be there.
pugi::xml_node slot(pugi::xml_node component, const char* name) {
  pugi::xml_node found = component.child(name);
  // Whitespace or a comment inside the element still counts as empty, since parse_default keeps
  // neither. A missing <component> ends here too: the child of a null node is null.
  if (!found || found.first_child()) {
    throw Source_error(fmt::format("the metainfo template needs an empty <{}/> to fill in", name));
  }
  return found;
}

void add_text(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).text().set(text.c_str());
}

void add_screenshots(pugi::xml_node screenshots, const Listing& listing, const Readme& readme) {
  std::string base = listing.screenshots_link;
  // "pictures" and "pictures/" both lead to "pictures/docs/a.png"; an empty base gets no slash, so
  // the path stays relative.
  if (!base.empty() && !base.ends_with('/')) base += '/';
  for (const Screenshot& shot : readme.screenshots) {
    pugi::xml_node screenshot = screenshots.append_child("screenshot");
    // Compares addresses, not contents, so just the first is the default even if two are alike.
    // The loop must keep iterating by reference for this.
    if (&shot == &readme.screenshots.front()) screenshot.append_attribute("type") = "default";
    add_text(screenshot, "caption", shot.caption);
    add_text(screenshot, "image", base + shot.file);
  }
}

void add_releases(pugi::xml_node list, const std::vector<Release>& releases) {
  for (const Release& release : releases) {
    pugi::xml_node entry = list.append_child("release");
    entry.append_attribute("version") = release.version.text().c_str();
    entry.append_attribute("date") = iso_date(release.date).c_str();
    // Without notes the release keeps its version and date, and no empty list is written.
    if (release.notes.empty()) continue;
    pugi::xml_node notes = entry.append_child("description").append_child("ul");
    for (const std::string& note : release.notes) add_text(notes, "li", note);
  }
}

}  // namespace

std::string metainfo(std::string_view template_xml, const Listing& listing, const Readme& readme,
                     const std::vector<Release>& releases) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(template_xml.data(), template_xml.size(),
                                           pugi::parse_default | pugi::parse_declaration);
  if (!parsed) throw Source_error(fmt::format("the metainfo template is not XML: {}", parsed.description()));
  const pugi::xml_node component = document.child("component");

  slot(component, "id").text().set(listing.id.c_str());
  slot(component, "summary").text().set(readme.summary.c_str());
  add_text(slot(component, "description"), "p", readme.description);
  add_screenshots(slot(component, "screenshots"), listing, readme);
  add_releases(slot(component, "releases"), releases);

  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

}  // namespace tarnwick::package
