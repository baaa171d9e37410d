/*
 * Runs real and scripted HTTP servers on loopback ports for tests. Both kinds let the system
 * choose a free port through Socket and build their url from it. Nginx gives that port up again,
 * spawns a child process told to listen there and waits until it accepts a connection.
 * ScriptedServer keeps the bound socket and answers from its own thread, one caller at a time.
 * Destroying either object ends its process or thread.
 */
#include "support/test_servers.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace support {
namespace {

// Owns one descriptor, with -1 for none. Declaring the move constructor rules out copies, so two
// objects never close the same descriptor.
class Socket {
 public:
  explicit Socket(int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : handle(handle) {}
  Socket(Socket&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
  ~Socket() {
    if (handle >= 0) close(handle);
  }

  /// Returns the port that the system chose.
  int BindToFreePort() const {
    // Port 0 asks the system to choose; getsockname then writes the chosen port back into the
    // address.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(handle, generic, size) != 0 || getsockname(handle, generic, &size) != 0) {
      throw std::runtime_error("no free port on loopback");
    }
    return ntohs(address.sin_port);
  }

  bool Connect(int port) const {
    const sockaddr_in address = Loopback(port);
    return connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  void Listen() const { listen(handle, SOMAXCONN); }
  Socket Accept() const { return Socket(accept4(handle, nullptr, nullptr, SOCK_CLOEXEC)); }
  void Send(const std::string& bytes) const {
    send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  // The wait of at most 10 ms lets the worker's loop return to its stop token while nobody calls.
  bool HasCaller() const {
    pollfd waiting{.fd = handle, .events = POLLIN};
    return poll(&waiting, 1, 10) > 0;
  }

  std::string ReceiveRequestLine() const {
    std::string head;
    for (char c; !head.ends_with("\r\n\r\n") && recv(handle, &c, 1, 0) == 1;) head += c;
    return head.substr(0, head.find('\r'));
  }

 private:
  static sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }

  int handle;
};

std::string UrlOfPort(int port) { return fmt::format("http://127.0.0.1:{}", port); }

constexpr auto kNginxConfiguration = R"(
daemon off; master_process off; pid {0}/pid; error_log {0}/errors;
events {{}}
http {{
  access_log off;
  client_body_temp_path {0}; proxy_temp_path {0}; fastcgi_temp_path {0};
  uwsgi_temp_path {0}; scgi_temp_path {0};
  server {{ listen 127.0.0.1:{1}; root {2}; {3} }}
}})";

}  // namespace

// The temporary socket closes when the statement ends, which leaves a port without a listener.
std::string UrlOfNoServer() { return UrlOfPort(Socket().BindToFreePort()); }

Nginx::Nginx(const std::string& folder, const std::string& directives) {
  const int port = Socket().BindToFreePort();
  url = UrlOfPort(port);
  std::string configuration = home.path + "/nginx.conf", errors = home.path + "/errors";
  // The temporary stream is flushed and closed at the end of this statement, before nginx is
  // started to read the file.
  std::ofstream(configuration) << fmt::format(kNginxConfiguration, home.path, port, folder,
                                              directives);

  std::string program = NGINX_PROGRAM, configurationFlag = "-c", errorsFlag = "-e";
  char* arguments[] = {program.data(),       configurationFlag.data(),
                       configuration.data(), errorsFlag.data(),
                       errors.data(),        nullptr};
  if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    throw std::runtime_error("nginx is not installed; scripts/setup installs it");
  }
  while (!Socket().Connect(port)) {
    // With WNOHANG, waitpid gives 0 while nginx still runs. Anything else means there is no
    // process left to wait for, and the loop would not end.
    if (waitpid(process, nullptr, WNOHANG) != 0) throw std::runtime_error("nginx did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

Nginx::~Nginx() {
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

std::string ScriptedServer::Head(std::size_t size) {
  return fmt::format(
      "HTTP/1.1 200 OK\r\nLast-Modified: Tue, 01 Jan 2030 00:00:00 GMT\r\n"
      "Content-Length: {}\r\nConnection: close\r\n\r\n",
      size);
}

ScriptedServer::ScriptedServer(Script script) {
  Socket door;
  url = UrlOfPort(door.BindToFreePort());
  door.Listen();
  worker = std::jthread([door = std::move(door), script](std::stop_token stop) {
    std::vector<Socket> stalled;
    while (!stop.stop_requested()) {
      if (!door.HasCaller()) continue;
      Socket caller = door.Accept();
      // The script runs on the worker thread, so state that it shares with the test has to be
      // synchronised.
      const Reply reply = script(caller.ReceiveRequestLine());
      caller.Send(reply.bytes);
      // A stalled caller is kept here until the thread's function returns; otherwise the
      // connection closes at the end of this pass.
      if (reply.thenStall) stalled.push_back(std::move(caller));
    }
  });
}

}  // namespace support
