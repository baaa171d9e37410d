#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pack/source_error.h"
#include "support/scratch_folder.h"

namespace pack {

/// A test that writes its own content files.
class ContentFolderTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = std::filesystem::path(folder.path) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
  }

  /// What the work complains of, with the file named from the folder.
  std::string ComplaintOf(const auto& work) const {
    try {
      work();
    } catch (const SourceError& error) {
      return std::string(error.what()).substr(folder.path.size() + 1);
    }
    return "no complaint";
  }

  support::ScratchFolder folder;
};

}  // namespace pack
