#include "support/saved_slots.hpp"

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
  set_storage_folder(before_);
  Data::savedata_arr = {};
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
