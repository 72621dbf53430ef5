#include "menu/slot_file.hpp"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/storage.hpp"

namespace tarnwick {
namespace {

constexpr int packing_level = 3;

struct Free_cctx {
  void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct Free_dctx {
  void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// A zstd frame starts with its magic number, and then says in bit 2 of its next byte whether it ends in a
// checksum.
bool checksummed_frame(std::string_view packed) {
  constexpr unsigned char magic[]{0x28, 0xb5, 0x2f, 0xfd};
  constexpr unsigned checksum_flag = 1U << 2;
  if (packed.size() < sizeof magic + 1) return false;
  for (std::size_t at = 0; at < sizeof magic; ++at) {
    if (static_cast<unsigned char>(packed[at]) != magic[at]) return false;
  }
  return (static_cast<unsigned char>(packed[sizeof magic]) & checksum_flag) != 0;
}

}  // namespace

std::filesystem::path slot_path(int slot) {
  return storage_folder() / fmt::format("tarnwick_s_{}.json.zst", slot);
}

std::string pack(std::string_view json) {
  const std::unique_ptr<ZSTD_CCtx, Free_cctx> context(ZSTD_createCCtx());
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, packing_level);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  std::string packed(ZSTD_compressBound(json.size()), '\0');
  const std::size_t size =
      ZSTD_compress2(context.get(), packed.data(), packed.size(), json.data(), json.size());
  packed.resize(ZSTD_isError(size) ? 0 : size);
  return packed;
}

Unpacked unpack(std::string_view packed, std::string& json, std::size_t limit) {
  json.clear();
  // The header's word on the size is never trusted: the output grows only as it is really unpacked.
  if (!checksummed_frame(packed)) return Unpacked::damaged;

  const std::unique_ptr<ZSTD_DCtx, Free_dctx> context(ZSTD_createDCtx());
  ZSTD_inBuffer in{packed.data(), packed.size(), 0};
  constexpr std::size_t chunk = std::size_t{1} << 20;
  for (;;) {
    const std::size_t used = json.size();
    if (used >= limit) return Unpacked::damaged;
    json.resize(used + std::min(chunk, limit - used));
    ZSTD_outBuffer out{json.data() + used, json.size() - used, 0};
    const std::size_t left = ZSTD_decompressStream(context.get(), &out, &in);
    json.resize(used + out.pos);
    if (ZSTD_isError(left)) return Unpacked::damaged;
    if (left == 0) return in.pos == in.size ? Unpacked::whole : Unpacked::damaged;
    // All of the input taken, and nothing more to give: the frame is cut short.
    if (in.pos == in.size && out.pos < out.size) return Unpacked::damaged;
  }
}

void Frame_stream::Free_context::operator()(ZSTD_DCtx_s* context) const {
  ZSTD_freeDCtx(context);
}

Frame_stream::Frame_stream(Input_file& file, std::size_t limit)
    : file_(file), limit_(limit), context_(ZSTD_createDCtx()), in_(ZSTD_DStreamInSize()) {}

// Unpacks the next piece. The first one must open a frame with its checksum, and loses its byte-order mark
// as the loader's reading does.
bool Frame_stream::refill() {
  out_.resize(ZSTD_DStreamOutSize());
  at_ = 0;
  while (!ended_ && !damaged_) {
    if (in_at_ == in_size_ && !file_ended_) {
      in_size_ = file_.read_some(in_.data(), in_.size());
      in_at_ = 0;
      file_ended_ = in_size_ == 0;
      const bool opening = first_ && unpacked_ == 0 && !started_;
      started_ = true;
      if (opening && !checksummed_frame({in_.data(), in_size_})) {
        damaged_ = true;  // unreadable, or not a frame of ours
        break;
      }
    }
    ZSTD_inBuffer in{in_.data(), in_size_, in_at_};
    ZSTD_outBuffer out{out_.data(), out_.size(), 0};
    const std::size_t left = ZSTD_decompressStream(context_.get(), &out, &in);
    in_at_ = in.pos;
    unpacked_ += out.pos;
    if (ZSTD_isError(left) || unpacked_ > limit_) damaged_ = true;
    // All of the file taken, and nothing more to give: the frame is cut short.
    if (file_ended_ && in_at_ == in_size_ && out.pos == 0 && left != 0) damaged_ = true;
    if (left == 0) ended_ = true;
    if (out.pos == 0 || damaged_) continue;
    out_.resize(out.pos);
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (std::exchange(first_, false) && std::string_view(out_.data(), out_.size()).starts_with(mark)) {
      at_ = mark.size();
      if (at_ == out_.size()) continue;
    }
    return true;
  }
  out_.clear();
  return false;
}

bool Frame_stream::whole() {
  if (at_ < out_.size() || refill()) return false;  // more text
  if (damaged_ || !ended_ || in_at_ < in_size_) return false;
  char after = 0;
  return file_.read_some(&after, 1) == 0 && file_.state() == Read_result::read;
}

}  // namespace tarnwick
