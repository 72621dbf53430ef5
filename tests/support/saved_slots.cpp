/*
 * Gives tests a storage folder of their own, a disk that refuses to write, and the means to read,
 * change and forge slot files. The two fixtures change settings of the whole process and put them
 * back when they end, each waiting for saves under way first. The document of `state_document` can
 * be edited, turned to text by `to_json` and laid in a slot by `write_slot`, where the loader
 * finds it.
 */
#include "support/saved_slots.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "menu/data.hpp"
#include "menu/rapidjson.hpp"
#include "menu/slot_file.hpp"
#include "platform/storage.hpp"

namespace tarnwick {

Slot_folder::Slot_folder() : before_(storage_folder()) {
  set_storage_folder(folder.path());
  Data::savedata_arr = {};
  Data::save_name.clear();
  Data::save_time.clear();
}

// Saves under way must finish before the folder is switched back, or they could land in the folder
// that was in use before the test.
Slot_folder::~Slot_folder() {
  Data::finish_saves();
  set_storage_folder(before_);
  Data::savedata_arr = {};
}

// The limit of a file's size holds for root too, which a folder's rights would not.
Full_disk::Full_disk() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is kept and changed. The hard limit stays as it was, so the destructor may
  // raise the soft one again without special rights.
  before_ = limit.rlim_cur;
  ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Waits for pending saves while the limit still holds, so that they fail as the test means them
// to.
Full_disk::~Full_disk() {
  Data::finish_saves();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = before_;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Returns an empty string for a file that cannot be opened, just as for an empty one.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

rapidjson::Document state_document() {
  rapidjson::Document document;
  document.Parse(Data::state_json().c_str());
  return document;
}

std::string to_json(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

void write_slot(int slot, const std::string& json) {
  // The storage folder need not exist before the first save.
  std::filesystem::create_directories(storage_folder());
  write_bytes(slot_path(slot), pack(json));
}

bool packed_runs(const std::filesystem::path& path, std::initializer_list<Run> runs) {
  const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  std::string packed;
  std::string out(ZSTD_CStreamOutSize(), '\0');
  const auto feed = [&](std::string_view text, ZSTD_EndDirective mode) {
    ZSTD_inBuffer in{text.data(), text.size(), 0};
    // `left` starts at 1 so that the closing call, which has no input, runs at least once. It then
    // repeats until zstd reports 0 bytes left to flush.
    for (std::size_t left = 1; in.pos < in.size || (mode == ZSTD_e_end && left != 0);) {
      ZSTD_outBuffer buffer{out.data(), out.size(), 0};
      left = ZSTD_compressStream2(context.get(), &buffer, &in, mode);
      if (ZSTD_isError(left)) return false;
      packed.append(out.data(), buffer.pos);
    }
    return true;
  };
  for (const Run& run : runs) {
    std::string pieces;
    // Joins pieces into feeds of about 1 MiB, to spare a call for each piece. A piece of 1 byte,
    // 3,000,000 times over, goes in as two feeds of 1,048,576 and one of 902,848. A piece must not
    // be empty, nor a count 0.
    const std::size_t per_feed = std::clamp<std::size_t>((1 << 20) / run.piece.size(), 1, run.count);
    for (std::size_t repeat = 0; repeat < per_feed; ++repeat) pieces += run.piece;
    for (std::size_t done = 0; done < run.count; done += per_feed) {
      const std::size_t now = std::min(per_feed, run.count - done);
      if (!feed(std::string_view(pieces).substr(0, now * run.piece.size()), ZSTD_e_continue)) return false;
    }
  }
  if (!feed({}, ZSTD_e_end)) return false;
  write_bytes(path, packed);
  return true;
}

}  // namespace tarnwick
