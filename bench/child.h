#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What a copy of this program printed, one `name value` a line, and when it was started.
struct ChildReport {
  std::int64_t startedNs = 0;
  std::map<std::string, double> values;

  double At(const std::string& name) const;
};

/// Runs this program again with the arguments, and waits for it. Throws when it fails.
ChildReport RunSelf(const std::vector<std::string>& arguments);

/// The same, several copies at once.
std::vector<ChildReport> RunSelfTogether(const std::vector<std::vector<std::string>>& runs);

}  // namespace bench
