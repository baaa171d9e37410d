#pragma once

namespace bench {

/// The size of the window that everything here draws into.
inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

}  // namespace bench
