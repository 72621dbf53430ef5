/*
 * Finds the data folder once and reads XML and XLIFF files from it with pugixml. The load
 * functions hand their reading to start_load, so both the reading and the callback happen inside
 * run_loads. Failure differs by kind: plain XML gives the callback nullopt, while XLIFF throws,
 * and from load_xliff that exception comes out of run_loads.
 */
#include "platform/files.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/clock.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path find_data_folder() {
  // SDL allocates this string, so SDL_free must release it; a null result falls back to the
  // working directory.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const fs::path beside = base ? base.get() : ".";
  const fs::path installed = (beside / "../share/tarnwick").lexically_normal();
  // The installed folder is taken only if no "pic" lies beside the program. From /usr/bin/ it is
  // /usr/share/tarnwick.
  return !fs::exists(beside / "pic") && fs::exists(installed) ? installed : beside;
}

std::optional<std::vector<Xml_element>> read_xml(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(data_path(path).c_str())) return std::nullopt;

  std::vector<Xml_element> elements;
  for (const pugi::xml_node& node : document.document_element().children()) {
    if (node.type() != pugi::node_element) continue;
    Xml_element& element = elements.emplace_back(Xml_element{.name = node.name()});
    for (const auto& attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
  }
  return elements;
}

}  // namespace

Data_error::Data_error(const std::string& path, const std::string& reason)
    : std::runtime_error(fmt::format("Cannot read {}: {}", data_path(path).string(), reason)) {}

fs::path data_path(const std::string& path) {
  static const fs::path folder = find_data_folder();
  return folder / path;
}

Subscription load_xml(std::string path, std::function<void(std::optional<std::vector<Xml_element>>)> loaded) {
  return start_load([path = std::move(path), loaded = std::move(loaded)] { loaded(read_xml(path)); });
}

Translations read_xliff(const std::string& path) {
  pugi::xml_document document;
  // Default parsing drops text that is only white space; the extra flag keeps it, so a source of a
  // single space survives.
  const auto parsed =
      document.load_file(data_path(path).c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw Data_error(path, parsed.description());

  const pugi::xml_node body = document.child("xliff").child("file").child("body");
  if (!body) throw Data_error(path, "not an XLIFF file");

  Translations texts;
  for (const pugi::xml_node& unit : body.children("trans-unit")) {
    // A later unit with the same resname replaces the earlier text.
    texts[unit.attribute("resname").value()] = unit.child_value("source");
  }
  return texts;
}

Subscription load_xliff(std::string path, std::function<void(const Translations&)> loaded) {
  return start_load([path = std::move(path), loaded = std::move(loaded)] { loaded(read_xliff(path)); });
}

}  // namespace tarnwick
