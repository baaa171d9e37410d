/*
 * Percent-encodes text byte by byte for use in addresses and tests which addresses are for the
 * web.
 */
#include "services/url.h"

#include <fmt/core.h>

#include <algorithm>

namespace services {
namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string EscapeAllBut(std::string_view kept, std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsAsciiLetterOrDigit(c) || kept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // The cast keeps bytes above 0x7F from turning negative. UTF-8 text is escaped one byte at a
      // time, so "é" becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

std::string EscapeUrlComponent(std::string_view text) { return EscapeAllBut("-._~", text); }

std::string EscapeUrlPath(std::string_view path) { return EscapeAllBut("-._~/", path); }

bool IsWebUrl(std::string_view url) {
  // Turns down spaces and control characters anywhere in the text.
  const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
  return plain && (url.starts_with("http://") || url.starts_with("https://"));
}

std::string FileUrl(std::string_view path) { return "file://" + EscapeUrlPath(path); }

}  // namespace services
