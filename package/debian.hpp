#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readme.hpp"
#include "releases.hpp"

// The package's texts in Debian's own formats.
namespace tarnwick::package {

// The changelog of a native package: an entry for each release, newest first, signed by `maintainer`
// ("Name <address>"). A release with no change notes says so.
std::string debian_changelog(const std::vector<Release>& releases, std::string_view maintainer);

// The package's description: the summary on the first line, then the description in lines that leave a
// column for the space that the control file puts before each.
std::string debian_description(const Readme& readme);

// Breaks `text` into lines of at most `width` columns where it can, the first starting with `first` and
// the rest with `rest`.
std::vector<std::string> wrap(std::string_view text, std::size_t width, std::string_view first,
                              std::string_view rest);

}  // namespace tarnwick::package
