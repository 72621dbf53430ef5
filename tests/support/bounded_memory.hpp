#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tarnwick {

// Runs `work` in a child process that may take `room` bytes more memory than it started with, and no more:
// past that it is stopped at once, so that a fault that swells the memory fails the test rather than
// leaving the machine to swap. The address space is limited too where no sanitizer needs it unbounded.
// Returns what `work` returned, or why the child did not finish.
std::string within_memory(std::size_t room, const std::function<std::string()>& work);

}  // namespace tarnwick
