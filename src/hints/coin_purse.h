#pragma once

namespace game {

/// The coins that buy a hint, a stage's camera or a mini-game in place of a video. The coin line
/// of a reward dialog shows them; the advertising, which earns and spends them, gives this.
class CoinPurse {
 public:
  virtual ~CoinPurse() = default;

  virtual int Balance() const = 0;
  /// What one of those costs.
  virtual int Price() const = 0;
};

}  // namespace game
