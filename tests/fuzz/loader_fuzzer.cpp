// libFuzzer's entry: feeds the loader whatever it is given as a slot's unpacked JSON.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/loader_feed.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnwick::feed_loader({reinterpret_cast<const char*>(data), size});
  return 0;
}
