/*
 * Puts a mistake's place in front of its message, and ranks known names by edit distance to
 * suggest what a misspelt one was meant to be.
 */
#include "pack/source_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace pack {
namespace {

constexpr size_t kMostSuggestions = 5;

// Counts single-letter insertions, removals and replacements, ignoring case. One row of the
// distance table is enough, because `diagonal` keeps the value that the row has just overwritten.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (const unsigned char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 0; j < b.size(); ++j) {
      const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j]));
      const size_t best = std::min({row[j] + 1, row[j + 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = std::exchange(row[j + 1], best);
    }
  }
  return row.back();
}

}  // namespace

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

std::string DidYouMean(const std::string& wrong, const std::vector<std::string>& known) {
  std::vector<std::pair<size_t, std::string>> near;
  for (const std::string& name : known) {
    const size_t distance = EditDistance(wrong, name);
    // A wrong name of 4 letters may be 2 edits off, one of 8 letters 3. A fragment of 3 letters or
    // more, in matching case, finds the longer name at any distance.
    const bool isPart = wrong.size() > 2 && name.find(wrong) != std::string::npos;
    if (isPart || distance <= 1 + wrong.size() / 4) near.emplace_back(distance, name);
  }
  if (near.empty()) return "";
  // Equal distances are ordered by name.
  std::ranges::sort(near);
  near.resize(std::min(near.size(), kMostSuggestions));

  std::string text = "; did you mean ";
  for (size_t i = 0; i < near.size(); ++i) {
    if (i > 0) text += i + 1 == near.size() ? " or " : ", ";
    text += fmt::format("'{}'", near[i].second);
  }
  return text + "?";
}

}  // namespace pack
