#include "support/saved_slots.hpp"

#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>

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

Slot_folder::~Slot_folder() {
  Data::finish_saves();
  set_storage_folder(before_);
  Data::savedata_arr = {};
}

// The limit of a file's size holds for root too, which a folder's rights would not.
Full_disk::Full_disk() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  before_ = limit.rlim_cur;
  ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
}

Full_disk::~Full_disk() {
  Data::finish_saves();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = before_;
  setrlimit(RLIMIT_FSIZE, &limit);
}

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
  std::filesystem::create_directories(storage_folder());
  write_bytes(slot_path(slot), pack(json));
}

}  // namespace tarnwick
