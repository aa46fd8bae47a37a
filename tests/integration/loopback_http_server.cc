#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace lx::test {

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, std::string> pages)
    : pages_(std::move(pages)) {
  // Close-on-exec everywhere: the web processes and the recorder are started while the server
  // runs, and a descriptor they inherited would keep a connection or the stop pipe open.
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
  // Wakes the serving thread wherever it waits: for a client, or for a request that a client
  // which connected ahead of time may never send.
  close(stop_[1]);
  thread_.join();
  close(stop_[0]);
  close(listener_);
}

bool LoopbackHttpServer::WaitFor(int descriptor) const {
  pollfd waits[2] = {{descriptor, POLLIN, 0}, {stop_[0], POLLIN, 0}};
  return poll(waits, 2, -1) > 0 && waits[1].revents == 0;
}

std::string LoopbackHttpServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackHttpServer::WasAskedFor(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::find(asked_.begin(), asked_.end(), path) != asked_.end();
}

void LoopbackHttpServer::Serve() {
  while (WaitFor(listener_)) {
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    Answer(connection);
    close(connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string request;
  char buffer[2048];
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (!WaitFor(connection)) return;
    const ssize_t got = read(connection, buffer, sizeof buffer);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // "GET /path HTTP/1.1"
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.push_back(path);
  }
  std::string response;
  auto page = pages_.find(path);
  if (page != pages_.end()) {
    response = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
               std::to_string(page->second.size()) + "\r\nConnection: close\r\n\r\n" +
               page->second;
  } else {
    response = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
  }
  const char* data = response.data();
  std::size_t left = response.size();
  while (left > 0) {
    const ssize_t sent = write(connection, data, left);
    if (sent <= 0) return;
    data += sent;
    left -= static_cast<std::size_t>(sent);
  }
}

}  // namespace lx::test
