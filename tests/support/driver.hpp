#pragma once

#include <string>

#include "support/harness.hpp"

namespace tarnwick {

// Carries out one line of the driver's language, and answers with one line of JSON.
std::string run_command(Harness& game, const std::string& line);

}  // namespace tarnwick
