/*
 * Plays scripts by turning each line into calls on a Player. PlayPath reads and splits a file,
 * PlayLines walks its lines, and Perform finds the first word in one of two verb tables, checks
 * the number of words after it and calls the verb's function. Verbs of a running app start it when
 * needed; the others work without one. "include" leads back into PlayPath with a copy of the Run,
 * while the Player is shared by all levels. After each line the player's error list is looked at,
 * so a logged error fails the line unless the next one expects it.
 */
#include "replay/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/storage/file_system.h"
#include "replay/expectations.h"
#include "replay/player.h"
#include "replay/script_line.h"
#include "replay/survey.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

// The outermost file of PlayFile has depth 1, so 16 files may be nested and the 17th fails. This
// also ends a script that includes itself.
constexpr int kDeepestInclude = 16;
// Stands for "no limit" in verbs that take a list of words.
constexpr std::size_t kMany = 1000;
/// Dialogs open without a lock, so a picture gives them this long.
constexpr float kSettleSeconds = 0.5f;

/// A script that is being played.
struct Run {
  // A reference, so copies of a Run made for includes still drive the same player.
  Player& player;
  std::string shotsFolder;
  // Where the current script lies; "include" resolves its path against it. PlayText leaves it
  // empty, so its includes are taken as written.
  fs::path folder;
  int depth = 0;
};

// The counts leave out the verb itself. Perform checks them before it calls act, which is why the
// functions index into their words without a test.
struct Verb {
  std::size_t fewestWords;
  std::size_t mostWords;
  void (*act)(Run&, const Words&);
};

void PlayLines(Run& run, const std::vector<ScriptLine>& lines);

// Takes the Run by value: the new depth and folder end with this file, and the including script
// goes on with its own.
void PlayPath(Run run, const fs::path& path) {
  const auto text = engine::Disk().Read(path);
  if (!text) throw Failure(fmt::format("there is no script {}", path.string()));
  if (++run.depth > kDeepestInclude) throw Failure("scripts include each other without end");
  run.folder = path.parent_path();
  PlayLines(run, SplitScript(*text, path));
}

// A bare "start" passes an empty scene, which replaces the one that an earlier "start" chose.
void Start(Run& run, const Words& words) { run.player.StartIn(words.empty() ? "" : words[0]); }

// Starts again at once, on the same data, so that the next line finds a running app.
void Crash(Run& run, const Words&) {
  run.player.Crash();
  run.player.Start();
}

// A word that PixelIn can read is a point on the screen; anything else names an object. Only the
// latter goes through TapInTurn, which lets a puzzle finish showing the previous press.
void Tap(Run& run, const Words& words) {
  for (const std::string& target : words) {
    if (const auto point = PixelIn(target)) {
      run.player.WaitUntilIdle();
      run.player.TapAt(*point);
    } else {
      run.player.TapInTurn(*run.player.Target(target));
    }
  }
}

// All points are worked out before the drag begins. The first must be one that can be pressed,
// while the later ones need only lie over their objects.
void Drag(Run& run, const Words& words) {
  run.player.WaitUntilIdle();
  std::vector<engine::Vec2> points;
  for (const std::string& word : words) {
    const auto pixel = PixelIn(word);
    points.push_back(pixel            ? *pixel
                     : points.empty() ? run.player.PointToPress(word)
                                      : run.player.PointOver(word));
  }
  run.player.DragAlong(points);
}

// The arrow is a template argument so that each instance is a plain function that fits Verb::act.
template <void (Player::*tapArrow)()>
void Turn(Run& run, const Words& words) {
  // Counts down while at least one whole turn is left: no word gives one turn, 2.5 gives two and 0
  // none.
  for (float times = words.empty() ? 1 : NumberIn(words[0]); times >= 1; --times) {
    (run.player.*tapArrow)();
  }
}

void Use(Run& run, const Words& words) {
  run.player.Select(words[0]);
  Tap(run, {words[1]});
}

// No word waits for idleness, one word is a number of seconds, and two must be "scene" and its
// name.
void Wait(Run& run, const Words& words) {
  if (words.empty()) return run.player.WaitUntilIdle();
  if (words.size() == 2 && words[0] == "scene") return run.player.WaitForScene(words[1]);
  if (words.size() == 2) throw Failure("wait for seconds, or for a scene");
  run.player.Wait(NumberIn(words[0]));
}

// The amount is in hours and may be a fraction: 1.5 adds 5400 seconds. Starting from Calendar()
// keeps the time that has already run, since SetCalendar restarts the count of frames.
void Later(Run& run, const Words& words) {
  engine::DateTime now = run.player.Calendar();
  now.unixSeconds += static_cast<std::int64_t>(NumberIn(words[0]) * 3600);
  run.player.SetCalendar(now);
}

void Settle(Player& player) {
  player.WaitUntilIdle();
  player.Wait(kSettleSeconds);
}

// Takes the frame as it is, without waiting, so it can catch an animation midway; Shot settles
// first.
void Snap(Run& run, const Words& words) {
  if (!run.shotsFolder.empty()) run.player.Screenshot(run.shotsFolder + "/" + words[0] + ".png");
}

void Shot(Run& run, const Words& words) {
  Settle(run.player);
  Snap(run, words);
}

// Each page gets its own picture: "hints help" and a page "2" give help-2.png. Without a word the
// pages are read but not pictured.
void Hints(Run& run, const Words& words) {
  run.player.ReadHints([&](const std::string& page) {
    if (!words.empty()) Snap(run, {words[0] + "-" + page});
  });
}

void Look(Run& run, const Words&) {
  Settle(run.player);
  fmt::print("{}", Survey(run.player));
}

// clang-format off
const std::map<std::string, Verb> kVerbsOfAnyTime = {
    {"lang", {1, 1, [](Run& r, const Words& w) { r.player.options.language = w[0]; }}},
    {"solo", {1, 1, [](Run& r, const Words& w) { r.player.options.soloStage = w[0]; }}},
    {"no-ads", {0, 0, [](Run& r, const Words&) { r.player.options.noAds = true; }}},
    {"debug", {0, 0, [](Run& r, const Words&) { r.player.options.debug = true; }}},
    {"blind", {0, 0, [](Run& r, const Words&) { r.player.blind = true; }}},
    {"store", {0, 1, [](Run& r, const Words& w) { r.player.options.store = w.empty() ? "" : w[0]; }}},
    {"content", {1, 1, [](Run& r, const Words& w) { r.player.options.contentFolder = w[0]; }}},
    {"start", {0, 1, Start}},
    {"stage", {1, 1, [](Run& r, const Words& w) { r.player.OpenStage(w[0]); }}},
    {"restart", {0, 0, [](Run& r, const Words&) { r.player.Restart(); }}},
    {"crash", {0, 0, Crash}},
    {"later", {1, 1, Later}},
    {"include", {1, 1, [](Run& r, const Words& w) { PlayPath(r, r.folder / w[0]); }}},
};

// Being in this table makes Perform start the app if it is not running, with the options set so
// far. A script may thus open with "tap" and no "start".
const std::map<std::string, Verb> kVerbsOfARunningApp = {
    {"pause", {0, 0, [](Run& r, const Words&) { r.player.PauseAndResume(); }}},
    {"tap", {1, kMany, Tap}},
    {"drag", {2, kMany, Drag}},
    {"left", {0, 1, Turn<&Player::TurnLeft>}},
    {"right", {0, 1, Turn<&Player::TurnRight>}},
    {"back", {0, 1, Turn<&Player::GoBack>}},
    {"select", {1, 1, [](Run& r, const Words& w) { r.player.Select(w[0]); }}},
    {"inspect", {1, 1, [](Run& r, const Words& w) { r.player.Inspect(w[0]); }}},
    {"use", {2, 2, Use}},
    {"press", {2, 2, [](Run& r, const Words& w) { r.player.Press(w[0], w[1]); }}},
    {"type", {1, 1, [](Run& r, const Words& w) { r.player.Type(w[0]); }}},
    {"wait", {0, 2, Wait}},
    {"shot", {1, 1, Shot}},
    {"snap", {1, 1, Snap}},
    {"hints", {0, 1, Hints}},
    {"look", {0, 0, Look}},
    {"tree", {1, 1, [](Run& r, const Words& w) { fmt::print("{}", Outline(*r.player.Object(w[0]))); }}},
    {"expect", {1, kMany, [](Run& r, const Words& w) { Expect(r.player, w); }}},
};
// clang-format on

void Perform(Run& run, const Words& words) {
  // There is a first word because SplitScript drops empty lines.
  const std::string& name = words.front();
  const bool needsApp = kVerbsOfARunningApp.contains(name);
  if (!needsApp && !kVerbsOfAnyTime.contains(name)) throw Failure("there is no such verb");
  const Verb& verb = (needsApp ? kVerbsOfARunningApp : kVerbsOfAnyTime).at(name);

  const Words rest(words.begin() + 1, words.end());
  if (rest.size() < verb.fewestWords) throw Failure("too few words");
  if (rest.size() > verb.mostWords) throw Failure("too many words");
  // Comes after the word counts, so a malformed line fails without starting the app.
  if (needsApp && !run.player.IsRunning()) run.player.Start();
  verb.act(run, rest);
}

bool ClaimsError(const ScriptLine& line) {
  return line.words.size() >= 2 && line.words[0] == "expect" && line.words[1] == "error";
}

/// Takes them, so that the scripts that include this one do not list them again.
std::string TakeErrorReport(Player& player) {
  constexpr std::size_t kMostListed = 5;
  Words errors = player.Errors();
  player.TakeErrors();
  // Merges only neighbours, so a message that returns after a different one is listed again. The
  // order of logging is kept.
  errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
  errors.resize(std::min(errors.size(), kMostListed));
  std::string report;
  for (const std::string& error : errors) report += "\n  logged: " + error;
  return report;
}

// Puts the place and the words before any failure. Through an include this happens at each level,
// as in "a.txt:3: include b.txt: b.txt:7: tap door: ...".
void PlayLines(Run& run, const std::vector<ScriptLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      Perform(run, lines[i].words);
      // Looks one line ahead in the same script. Errors left for an "expect error" line stay in
      // the list for it; any that remain after that line fail it.
      const bool isClaimed = i + 1 < lines.size() && ClaimsError(lines[i + 1]);
      if (!isClaimed && !run.player.Errors().empty()) throw Failure("an error was logged");
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}: {}: {}{}", lines[i].place, fmt::join(lines[i].words, " "),
                                error.what(), TakeErrorReport(run.player)));
    }
  }
}

}  // namespace

void PlayFile(Player& player, const std::string& path, const std::string& shotsFolder) {
  PlayPath({player, shotsFolder}, path);
}

void PlayText(Player& player, std::string_view text, const std::string& shotsFolder) {
  Run run{player, shotsFolder};
  PlayLines(run, SplitScript(text, "script"));
}

}  // namespace replay
