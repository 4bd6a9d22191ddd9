#include "tests/support/outside_folder.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace tesmar::test {

namespace fs = std::filesystem;

TreePicture picture_of(const fs::path& top) {
  TreePicture tree;
  const auto note = [&](const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return;
    std::ostringstream what;
    what << "mode " << std::oct << status.st_mode << std::dec << ", links " << status.st_nlink << ": ";
    if (S_ISLNK(status.st_mode)) what << "-> " << fs::read_symlink(path).string();
    if (S_ISREG(status.st_mode)) what << std::ifstream(path, std::ios::binary).rdbuf();
    tree[fs::relative(path, top.parent_path()).string()] = what.str();
  };
  note(top);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) note(entry.path());
  return tree;
}

OutsideFolder::OutsideFolder(const TempCell& cell) : path_(fs::path(cell.path()).parent_path().string() + "-outside") {
  fs::create_directories(path_ / "config");
  for (const auto& [name, mode] : {std::pair<const char*, fs::perms>{"x", fs::perms(0644)},
                                   {"v1", fs::perms(0640)},
                                   {"V2.prog", fs::perms(0600)},
                                   {"config/keep.yml", fs::perms(0400)}}) {
    std::ofstream(path_ / name) << "outside " << name << "\n";
    fs::permissions(path_ / name, mode);
  }
}

OutsideFolder::~OutsideFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace tesmar::test
