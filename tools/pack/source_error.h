#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

/// A mistake in a content file. It reads `file:line: message`.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message);
};

/// "; did you mean 'a' or 'b'?" for the known names nearest to a wrong one, or nothing.
std::string DidYouMean(const std::string& wrong, const std::vector<std::string>& known);

}  // namespace pack
