#include "memory.h"

#include <fstream>
#include <string>

namespace bench {
namespace {

/// A line of /proc/self/status such as "VmHWM:   123456 kB".
double StatusMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

}  // namespace

double ResidentMb() { return StatusMb("VmRSS"); }
double PeakResidentMb() { return StatusMb("VmHWM"); }

}  // namespace bench
