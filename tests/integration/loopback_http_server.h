#pragma once
// A small HTTP server on the loopback interface, on a port of its own choosing: serves fixed
// pages and remembers every path it was asked for.
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lx::test {

class LoopbackHttpServer {
 public:
  // path -> HTML page; any other path is answered with an empty 204.
  explicit LoopbackHttpServer(std::map<std::string, std::string> pages);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:PORT" + path.
  std::string Address(const std::string& path) const;
  bool WasAskedFor(const std::string& path) const;

 private:
  void Serve();
  void Answer(int connection);
  // Until the descriptor can be read; false once the server is stopping.
  bool WaitFor(int descriptor) const;

  std::map<std::string, std::string> pages_;
  int listener_ = -1;
  int port_ = 0;
  int stop_[2] = {-1, -1};  // closing the write end stops the server
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> asked_;
};

}  // namespace lx::test
