#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace lx::test {

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, std::string> pages)
    : pages_(std::move(pages)) {
  // Close-on-exec everywhere: the web processes and the recorder are started while the server
  // runs, and a descriptor they inherited would keep a connection or the stop pipe open.
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 16);
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  pipe2(stop_, O_CLOEXEC);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // Wakes the serving thread from its wait, whatever the connections it still has open.
  close(stop_[1]);
  thread_.join();
  close(stop_[0]);
  close(listener_);
}

std::string LoopbackHttpServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackHttpServer::WasAskedFor(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::find(asked_.begin(), asked_.end(), path) != asked_.end();
}

void LoopbackHttpServer::Serve() {
  std::vector<Connection> connections;
  std::vector<pollfd> waits;
  for (;;) {
    waits.assign({{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}});
    for (const Connection& c : connections) {
      waits.push_back({c.descriptor, static_cast<short>(c.answer.empty() ? POLLIN : POLLOUT), 0});
    }
    if (poll(waits.data(), waits.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (waits[0].revents != 0) break;  // stopping
    // The connections first: the listener's new ones are not in the list that was polled.
    for (std::size_t i = connections.size(); i-- > 0;) {
      const short events = waits[i + 2].revents;
      if (events == 0) continue;
      Connection& c = connections[i];
      const bool open = c.answer.empty() ? Receive(c) : Send(c);
      if (!open) {
        close(c.descriptor);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (waits[1].revents != 0) {
      const int descriptor = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (descriptor >= 0) {
        connections.emplace_back();
        connections.back().descriptor = descriptor;
      }
    }
  }
  for (const Connection& c : connections) close(c.descriptor);
}

bool LoopbackHttpServer::Receive(Connection& connection) {
  char buffer[2048];
  const ssize_t got = recv(connection.descriptor, buffer, sizeof buffer, 0);
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  if (got == 0) return false;  // the client gave up before asking
  connection.request.append(buffer, static_cast<std::size_t>(got));
  if (connection.request.find("\r\n\r\n") == std::string::npos) return true;
  connection.answer = AnswerTo(connection.request);
  return Send(connection);
}

bool LoopbackHttpServer::Send(Connection& connection) {
  while (connection.sent < connection.answer.size()) {
    // No SIGPIPE when the client has gone: the error ends the connection instead.
    const ssize_t sent = send(connection.descriptor, connection.answer.data() + connection.sent,
                              connection.answer.size() - connection.sent, MSG_NOSIGNAL);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.sent += static_cast<std::size_t>(sent);
  }
  return false;  // all sent: "Connection: close"
}

std::string LoopbackHttpServer::AnswerTo(const std::string& request) {
  // "GET /path HTTP/1.1"
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.push_back(path);
  }
  auto page = pages_.find(path);
  if (page == pages_.end()) return "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(page->second.size()) + "\r\nConnection: close\r\n\r\n" + page->second;
}

}  // namespace lx::test
