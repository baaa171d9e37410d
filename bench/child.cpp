/*
 * Runs other programs as child processes and turns what they print into named numbers. Spawn
 * starts a program with its standard output on a pipe; Collect reads that pipe to its end, reaps
 * the process and parses the text. Collect also closes the descriptor, so a Running can be
 * collected only once.
 */
#include "child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "clock.h"

extern char** environ;

namespace bench {

double ChildReport::At(const std::string& name) const {
  const auto found = values.find(name);
  if (found == values.end()) throw std::runtime_error("a child reported no " + name);
  return found->second;
}

namespace {

struct Running {
  pid_t pid = 0;
  int output = -1;
  std::int64_t startedNs = 0;
};

Running Spawn(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, which must stay unchanged until posix_spawn has
  // returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  // The clock is read before the spawn, so a start-up time counted from here includes making the
  // process.
  Running running{.output = pipeEnds[0], .startedNs = NowNs()};
  const int failed =
      posix_spawn(&running.pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, the read in Collect would never meet the end of the output.
  close(pipeEnds[1]);
  if (failed) {
    close(pipeEnds[0]);
    throw std::runtime_error("cannot start " + program);
  }
  return running;
}

ChildReport Collect(const Running& running) {
  std::string output;
  char buffer[4096];
  // Reading comes before waitpid: a child that had filled the pipe would block in its write and
  // never exit.
  for (ssize_t got; (got = read(running.output, buffer, sizeof buffer)) > 0;) {
    output.append(buffer, got);
  }
  close(running.output);
  int status = 0;
  waitpid(running.pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("a child of the bench failed: " + output);
  }

  ChildReport report{.startedNs = running.startedNs};
  std::istringstream lines(output);
  for (std::string name; lines >> name;) {
    double value = 0;
    // "peak_mb 12.5" becomes values["peak_mb"] = 12.5; a name printed twice keeps the later value.
    if (lines >> value) report.values[name] = value;
  }
  return report;
}

}  // namespace

ChildReport RunSelf(const std::vector<std::string>& arguments) {
  return Collect(Spawn("/proc/self/exe", arguments));
}

ChildReport RunBeside(const std::string& program) {
  // The link is resolved first, since the parent of the unresolved path is /proc/self, not the
  // program's folder.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return Collect(Spawn(folder / program, {}));
}

std::vector<ChildReport> RunSelfTogether(const std::vector<std::vector<std::string>>& runs) {
  // Each says little, so none waits for its pipe to be read while another is.
  std::vector<Running> running;
  for (const auto& arguments : runs) running.push_back(Spawn("/proc/self/exe", arguments));
  std::vector<ChildReport> reports;
  for (const Running& one : running) reports.push_back(Collect(one));
  return reports;
}

}  // namespace bench
