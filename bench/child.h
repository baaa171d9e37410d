#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What a child printed, one `name value` a line, and when it was started.
struct ChildReport {
  std::int64_t startedNs = 0;
  std::map<std::string, double> values;

  double At(const std::string& name) const;
};

/// Runs this program again with the arguments, and waits for it. Throws when it fails.
ChildReport RunSelf(const std::vector<std::string>& arguments);

/// Runs a program from this one's folder, and waits for it. Throws when it fails.
ChildReport RunBeside(const std::string& program);

/// The same as RunSelf, several copies at once.
std::vector<ChildReport> RunSelfTogether(const std::vector<std::vector<std::string>>& runs);

}  // namespace bench
