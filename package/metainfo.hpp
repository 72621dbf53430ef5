#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readme.hpp"
#include "releases.hpp"

// The game's entry for the software centres, in AppStream's format.
namespace tarnwick::package {

struct Listing {
  std::string id;  // the component's reverse-domain name
  // Where the README's pictures are served: the address of the folder above docs/.
  std::string screenshots_link;
};

// Fills in the template's empty <id/>, <summary/>, <description/>, <screenshots/> and <releases/>.
std::string metainfo(std::string_view template_xml, const Listing& listing, const Readme& readme,
                     const std::vector<Release>& releases);

}  // namespace tarnwick::package
