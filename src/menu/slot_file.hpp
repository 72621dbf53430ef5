#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

// The file of slot 0 to 4.
std::filesystem::path slot_path(int slot);

// The most that a slot may unpack to.
constexpr std::size_t unpacked_limit = std::size_t{2} << 30;

// One zstd frame with its checksum.
std::string pack(std::string_view json);

enum class Unpacked { whole, prefix, damaged };

// Unpacks one frame, checking its checksum, into `json`. With `prefix_only`, it may stop once `json` holds
// at least that many bytes, and say `prefix`. A second frame, or anything after the first, is damage.
Unpacked unpack(std::string_view packed, std::string& json, std::size_t limit = unpacked_limit,
                std::size_t prefix_only = 0);

}  // namespace tarnwick
