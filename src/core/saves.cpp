// saves.cpp: reading and writing the game's INI files, and telling the player when storage fails.
#include "core/saves.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "runtime/world.h"

namespace rebusan {

namespace {

constexpr const char* kSaveFailed = "Progres tidak dapat disimpan. Periksa ruang penyimpanan perangkat.";

// The new name ends in the date and time, too long to stand on one line of a phone's message box:
// the player is told its beginning.
std::string kept_aside_text(const std::string& name) {
  return "Berkas simpanan " + name + " tidak dapat dibaca, jadi disisihkan sebagai " + name +
         ".unreadable bertanggal hari ini.#Progres baru disimpan seperti biasa.";
}

std::string not_saving_text(const std::string& name) {
  return "Berkas simpanan " + name +
         " tidak dapat dibaca. Agar berkas itu tidak tertimpa, progres tidak disimpan selama permainan ini.";
}

// A link someone else could have planted (a shared folder): it is moved, not followed.
std::string link_aside_text(const std::string& name) {
  return "Berkas simpanan " + name + " adalah tautan yang bukan milik Anda, jadi disisihkan sebagai " + name +
         ".unreadable bertanggal hari ini.#Progres baru disimpan seperti biasa.";
}

std::string link_stuck_text(const std::string& name) {
  return "Berkas simpanan " + name +
         " adalah tautan yang bukan milik Anda. Agar tidak ada berkas yang tertimpa, progres tidak disimpan selama "
         "permainan ini.";
}

std::string read_only_text(const std::string& name) {
  return "Berkas simpanan " + name + " hanya dapat dibaca, jadi progres tidak dapat disimpan di sana.";
}

// The game in the first window goes on saving; this one plays, and keeps its hands off the files.
constexpr const char* kOpenElsewhere = "Rebusan sudah terbuka di jendela lain. Progres di jendela ini tidak disimpan.";

// A non-blocking message, once a run for each notice.
void tell_once(rb::World& w, const std::string& notice, const std::string& text) {
  if (G(w).saves.told.insert(notice).second) w.platform().show_message(text);
}

}  // namespace

double whole_within(double value, double lo, double hi) { return std::clamp(std::trunc(value), lo, hi) + 0.0; }

// A file kept aside is told; where it cannot be moved, it stays and is not written over.
bool SaveFile::move_aside(bool link) {
  if (world_.platform().keep_aside(name_)) {
    tell_once(world_, "aside " + name_, link ? link_aside_text(name_) : kept_aside_text(name_));
    return true;
  }
  writable_ = false;
  tell_once(world_, "unreadable " + name_, link ? link_stuck_text(name_) : not_saving_text(name_));
  return false;
}

SaveFile::SaveFile(rb::World& world, std::string name) : world_(world), name_(std::move(name)) {
  rb::Platform& p = world_.platform();
  rb::FileRead file = p.read_file(name_);
  owned_ = p.saves_owned();  // after the read: a save behind a link may be locked by a game on another folder
  if (!owned_) tell_once(world_, "elsewhere", kOpenElsewhere);  // at start-up, the first read
  // Another game's file is not ours to move, even when it cannot be read.
  if ((file.status == rb::FileRead::Unreadable || file.status == rb::FileRead::ForeignLink) && owned_)
    move_aside(file.status == rb::FileRead::ForeignLink);
  found_ = file.status == rb::FileRead::Read;
  read_only_ = found_ && file.read_only;
  ini_ = rb::IniText(file.text);
  foreign_ = found_ && ini_.foreign();
  const auto& pending = G(world_).saves.pending;
  if (auto it = pending.find(name_); it != pending.end())
    for (const SaveRun::Pending& v : it->second) ini_.write_real(v.section, v.key, v.value);
}

void SaveFile::write_real(const std::string& section, const std::string& key, double value) {
  over_hand_edit_ |= found_ && ini_.holds_other_than_a_number(section, key);
  ini_.write_real(section, key, value);
  changed_ = true;
  // Remembered until a write reaches the file, so a later one carries it.
  std::vector<SaveRun::Pending>& pending = G(world_).saves.pending[name_];
  auto same = [&](const SaveRun::Pending& v) { return v.section == section && v.key == key; };
  if (auto it = std::find_if(pending.begin(), pending.end(), same); it != pending.end())
    it->value = value;
  else
    pending.push_back({section, key, value});
}

void SaveFile::create_if_missing() {
  if (!found_) changed_ = true;
}

bool SaveFile::close() {
  if (closed_) return !changed_;
  closed_ = true;
  SaveRun& run = G(world_).saves;
  if (!changed_) return !run.pending.count(name_);
  if (!owned_) return false;  // told at the first read
  // The player's own choice: the file stays as it is, and the game keeps what it wrote.
  if (read_only_) {
    tell_once(world_, "read-only " + name_, read_only_text(name_));
    return false;
  }
  // What a hand wrote that the game cannot read ("skor=1,000"), or a file that is no text it reads
  // (another encoding, damage), is kept, as the file it stood in; what is written holds what read.
  if ((over_hand_edit_ || foreign_) && writable_ && move_aside(false)) {
    over_hand_edit_ = false;
    if (foreign_) ini_.keep_plain_lines();
    foreign_ = false;
  }
  if (!writable_) return false;  // already told: the game plays on without this file
  if (!world_.platform().write_file_atomic(name_, ini_.text())) {
    tell_once(world_, "failed", kSaveFailed);
    return false;
  }
  run.pending.erase(name_);
  changed_ = false;
  return true;
}

}  // namespace rebusan
