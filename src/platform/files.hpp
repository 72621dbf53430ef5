#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/signal.hpp"

// The files that ship with the game. Paths are relative to its data folder: "lang/tarnwick_s_en.xml".
namespace tarnwick {

// Thrown for a file that the game cannot do without.
class Data_error : public std::runtime_error {
 public:
  Data_error(const std::string& path, const std::string& reason);
};

// Beside the program, or in the share folder of the prefix that it is installed in.
std::filesystem::path data_path(const std::string& path);

struct Xml_element {
  std::string name;
  std::map<std::string, std::string> attributes;
};

// Gives the elements directly under the root of an XML file, or nothing if the file can't be read.
[[nodiscard]] Subscription load_xml(std::string path,
                                    std::function<void(std::optional<std::vector<Xml_element>>)> loaded);

// The texts of an XLIFF file, by key. A file that can't be read is a Data_error.
using Translations = std::map<std::string, std::string>;
Translations read_xliff(const std::string& path);
[[nodiscard]] Subscription load_xliff(std::string path, std::function<void(const Translations&)> loaded);

}  // namespace tarnwick
