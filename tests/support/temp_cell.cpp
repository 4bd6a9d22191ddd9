#include "tests/support/temp_cell.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controller/core/log.h"
#include "controller/platform/host.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"

namespace tesmar::test {

namespace fs = std::filesystem;

std::string source_path(std::string_view relative) { return fs::path(TESMAR_SOURCE_DIR) / relative; }

std::string build_path(std::string_view relative) { return fs::path(TESMAR_BUILD_DIR) / relative; }

TempCell::TempCell(Content content)
    : folder_(fs::temp_directory_path() / "tesmar-cell-XXXXXX"), earlier_directory_(fs::current_path()) {
  if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
  if (content == Content::Example) {
    // As laid out on its platform, the cell is the controller's installation folder: that link leads back to it.
    fs::copy(source_path("examples/cell"), folder_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
  for (const char* name : {"bin", "config", "prog", "plc", "temp", "local"}) fs::create_directory(path(name));
  fs::current_path(path("bin"));
  platform::hold_cell();
  sys_log_init();
  platform::open();
}

TempCell::~TempCell() {
  std::error_code ignored;
  fs::current_path(earlier_directory_, ignored);
  fs::remove_all(folder_, ignored);
}

std::string TempCell::path(std::string_view name) const { return fs::path(folder_) / name; }

void TempCell::write(std::string_view name, std::string_view content) const {
  fs::create_directories(fs::path(path(name)).parent_path());
  std::ofstream(path(name), std::ios::binary) << content;
}

std::string TempCell::read(std::string_view name) const {
  // Opening a FIFO would wait for a writer.
  std::error_code ignored;
  if (!fs::is_regular_file(path(name), ignored)) return "";
  std::ostringstream content;
  content << std::ifstream(path(name), std::ios::binary).rdbuf();
  return content.str();
}

bool TempCell::exists(std::string_view name) const { return fs::exists(path(name)); }

void TempCell::remove(std::string_view name) const { fs::remove_all(path(name)); }

void TempCell::put(std::string_view name, Impostor impostor) const {
  remove(name);
  const std::string where = path(name);
  fs::create_directories(fs::path(where).parent_path());
  switch (impostor) {
    case Impostor::Fifo:
      if (mkfifo(where.c_str(), 0644) != 0) throw std::runtime_error("no FIFO at " + where);
      break;
    case Impostor::Directory: fs::create_directory(where); break;
    case Impostor::LinkToZeros: fs::create_symlink("/dev/zero", where); break;
    case Impostor::LinkToRandom: fs::create_symlink("/dev/urandom", where); break;
    case Impostor::Oversized:
      std::ofstream{where};
      fs::resize_file(where, platform::kSettingsFileBound + 1);
      break;
    case Impostor::LinkLoop:
      fs::remove(where + ".loop");
      fs::create_symlink(fs::path(where).filename().string() + ".loop", where);
      fs::create_symlink(fs::path(where).filename(), where + ".loop");
      break;
    case Impostor::LinkToNothing: fs::create_symlink(fs::path(where).filename().string() + ".gone", where); break;
  }
}

void TempCell::link(std::string_view name, std::string_view target) const {
  remove(name);
  const fs::path where = path(name);
  fs::create_symlink(fs::path(path(target)).lexically_relative(where.parent_path()), where);
}

void TempCell::replace(std::string_view name, std::string_view old_text, std::string_view new_text) const {
  std::string content = read(name);
  const std::size_t at = content.find(old_text);
  if (at == std::string::npos) throw std::runtime_error(path(name) + " lacks " + std::string(old_text));
  write(name, content.replace(at, old_text.size(), new_text));
}

void TempCell::block_saving(std::string_view name, bool blocked) const {
  const std::string temporary = std::string(name) + ".tmp";
  blocked ? write(temporary + "/obstacle", "") : remove(temporary);
}

}  // namespace tesmar::test
