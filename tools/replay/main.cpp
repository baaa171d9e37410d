/*
 * Runs one replay script, from a file or from standard input, and turns the outcome into an exit
 * code. Parse makes a Request of the arguments, and Play runs it on a player that Succeeds owns.
 * That player outlives the exception that ends a failed run, so its log and a last screenshot can
 * still be had afterwards.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>

#include "replay/player.h"
#include "replay/script.h"

namespace {

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage =
    "usage: latchkey-replay SCRIPT|- [--shots DIR] [--content DIR] [--log]\n";

struct Request {
  std::string script;
  std::string shots;
  std::string content;
  bool printsLog = false;
};

std::optional<Request> Parse(const std::vector<std::string>& words) {
  Request request;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const bool hasValue = word + 1 != words.end();
    // An option that lacks its value matches no branch and ends in the refusal below, as does a
    // second script. A lone "-" has one dash only and so passes as the script.
    if (*word == "--shots" && hasValue) {
      request.shots = *++word;
    } else if (*word == "--content" && hasValue) {
      request.content = *++word;
    } else if (*word == "--log") {
      request.printsLog = true;
    } else if (request.script.empty() && !word->starts_with("--")) {
      request.script = *word;
    } else {
      return {};
    }
  }
  return request.script.empty() ? std::nullopt : std::optional(request);
}

void Play(replay::Player& player, const Request& request) {
  if (!request.content.empty()) player.options.contentFolder = request.content;
  if (request.script == "-") {
    replay::PlayText(player, std::string(std::istreambuf_iterator(std::cin), {}), request.shots);
  } else {
    replay::PlayFile(player, request.script, request.shots);
  }
  player.Quit();
  // Looked at after Quit, so that errors logged while quitting fail the run too. The first one is
  // enough.
  for (const std::string& error : player.Errors()) throw replay::Failure("on quitting: " + error);
}

bool Succeeds(const Request& request) {
  replay::Player player;
  std::optional<std::string> failure;
  try {
    Play(player, request);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Printed before the failure, which thus stays the last message.
  if (request.printsLog) {
    for (const std::string& line : player.Logged()) fmt::print(stderr, "{}\n", line);
  }
  if (!failure) return true;

  fmt::print(stderr, "{}\n", *failure);
  if (player.IsRunning() && !request.shots.empty())
    player.Screenshot(request.shots + "/failed.png");
  return false;
}

}  // namespace

int main(int argc, char** argv) try {
  const auto request = Parse({argv + 1, argv + argc});
  if (!request) {
    fmt::print(stderr, "{}", kUsage);
    return kBadUsage;
  }
  return Succeeds(*request) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "latchkey-replay: {}\n", error.what());
  return EXIT_FAILURE;
}
