#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.hpp"

struct ZSTD_DCtx_s;

namespace tarnwick {

// The file of slot 0 to 4.
std::filesystem::path slot_path(int slot);

// The most that a slot may unpack to.
constexpr std::size_t unpacked_limit = std::size_t{2} << 30;
// The most that a slot file may hold, packed; a larger one is refused before it is read. The largest game
// that the wizard and the research allow, 100 by 100 areas on 102 floors and the 200 adventurers of the
// starting limit each with a map of them all, unpacks to about 2.1 GB (cells of 870 bytes, maps of 6.2 MB),
// about as much as `unpacked_limit` lets a slot hold. Maps whose every area is a toss of a coin pack 11 to
// 1, and the rest of a slot packs far better, so a slot that could load packs into an eighth of that limit.
// The late game of the benchmark unpacks to 20 MB and packs to 0.1 MB.
constexpr std::size_t packed_limit = unpacked_limit / 8;

// One zstd frame with its checksum.
std::string pack(std::string_view json);

enum class Unpacked { whole, damaged };

// Unpacks one frame, checking its checksum, into `json`. A second frame, or anything after the first, is
// damage.
Unpacked unpack(std::string_view packed, std::string& json, std::size_t limit = unpacked_limit);

// The JSON of a slot as it is unpacked from the file, a piece at a time: a stream for RapidJSON's reader,
// which stops where its handler has seen enough. A frame that is damaged, or that unpacks to more than
// `limit`, ends the stream early and says so in `damaged`.
class Frame_stream {
 public:
  using Ch = char;

  explicit Frame_stream(Input_file& file, std::size_t limit = unpacked_limit);
  Frame_stream(const Frame_stream&) = delete;
  Frame_stream& operator=(const Frame_stream&) = delete;

  bool damaged() const { return damaged_; }
  // Once the reader is done: whether its frame ended there, whole, and the file with it.
  bool whole();

  Ch Peek() { return at_ < out_.size() || refill() ? out_[at_] : '\0'; }
  Ch Take() {
    const Ch next = Peek();
    if (at_ < out_.size()) {
      ++at_;
      ++taken_;
    }
    return next;
  }
  std::size_t Tell() const { return taken_; }
  // It is read only.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch /*c*/) {}
  void Flush() {}
  std::size_t PutEnd(Ch* /*begin*/) { return 0; }

 private:
  bool refill();

  struct Free_context {
    void operator()(ZSTD_DCtx_s* context) const;
  };

  Input_file& file_;
  std::size_t limit_;
  std::unique_ptr<ZSTD_DCtx_s, Free_context> context_;
  std::vector<char> in_;
  std::size_t in_at_ = 0;
  std::size_t in_size_ = 0;
  std::vector<char> out_;
  std::size_t at_ = 0;
  std::size_t taken_ = 0;
  std::size_t unpacked_ = 0;
  bool first_ = true;     // the first piece is still to come
  bool started_ = false;  // the file has been read from
  bool file_ended_ = false;
  bool ended_ = false;  // the frame has
  bool damaged_ = false;
};

}  // namespace tarnwick
