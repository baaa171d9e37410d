#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "pack/source_error.h"

namespace pack {

/// The mistakes found so far, each once, so that one run can report them all.
class Problems {
 public:
  void Add(const std::string& line) {
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
  }
  void Add(const SourceError& error) { Add(error.what()); }
  void Add(const Problems& others) {
    for (const std::string& line : others.lines) Add(line);
  }

  /// Does a piece of work and notes the mistake that ends it, if one does.
  template <class Work>
  bool Try(Work&& work) {
    try {
      work();
      return true;
    } catch (const SourceError& error) {
      Add(error);
      return false;
    }
  }

  bool Any() const { return !lines.empty(); }
  const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::vector<std::string> lines;
};

}  // namespace pack
