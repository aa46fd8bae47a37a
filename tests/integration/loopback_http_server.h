#pragma once
// A small HTTP server on the loopback interface, on a port of its own choosing: serves fixed
// pages and remembers every path it was asked for.
#include <cstddef>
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
  // One client connection: the request as far as it came, then the answer as far as it is left
  // to send.
  struct Connection {
    int descriptor = -1;
    std::string request;
    std::string answer;
    std::size_t sent = 0;
  };

  // Waits on the listener and every open connection at once, so that a client that connects and
  // sends nothing (a browser connects ahead of time) holds no other client up.
  void Serve();
  // Reads what the client sent; false once the connection is done with.
  bool Receive(Connection& connection);
  // Sends what the socket takes of the answer; false once the connection is done with.
  bool Send(Connection& connection);
  std::string AnswerTo(const std::string& request);

  std::map<std::string, std::string> pages_;
  int listener_ = -1;
  int port_ = 0;
  int stop_[2] = {-1, -1};  // closing the write end stops the server
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> asked_;
};

}  // namespace lx::test
