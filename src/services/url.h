#pragma once

#include <string>
#include <string_view>

namespace services {

/// Percent-encodes all but letters, digits and "-._~", so the result is one path segment or one
/// query value.
std::string EscapeUrlComponent(std::string_view text);

/// The same, but slashes stay.
std::string EscapeUrlPath(std::string_view path);

/// True for http and https.
bool IsWebUrl(std::string_view url);

/// The file:// address of an absolute path.
std::string FileUrl(std::string_view path);

}  // namespace services
