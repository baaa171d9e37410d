/*
 * Makes a uniquely named folder under the system's temporary directory, and ignores errors when
 * removing it, since a destructor must not throw.
 */
#include "engine/storage/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/storage/file_system.h"

namespace engine {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "latchkey-XXXXXX") {
  // mkdtemp fills in the X's within `path` itself.
  if (!::mkdtemp(path.data())) throw FileError("cannot make " + path);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
