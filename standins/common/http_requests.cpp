/*
 * Bounds what one client can cost a server. ServeEachConnection accepts connections and hands each
 * to serve on a worker thread, where a callback such as the one in http_side.cpp calls
 * ReadRequest. ReadRequest knows no HTTP: it leaves complete to judge the text gathered so far,
 * before each read. Accepting and reading wait at most 200 ms at a time, so that stop is noticed
 * soon.
 */
#include "standins/common/http_requests.h"

#include <atomic>
#include <list>
#include <thread>  // also brings the clocks; <chrono> itself does not build with a GBK execution charset

namespace standin {

std::optional<size_t> ParseContentLength(std::string_view value, size_t most) {
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
    value.remove_suffix(1);
  // A header that is missing arrives here as an empty value, so it is refused like a garbled one.
  if (value.empty()) return std::nullopt;
  size_t length = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + static_cast<size_t>(c - '0');
    if (length > most) return std::nullopt;   // checked at every digit, so it never wraps
  }
  return length;
}

RequestRead ReadRequest(net::Connection& connection, std::string& text,
                        const std::function<bool(std::string_view text, bool* bad)>& complete,
                        const volatile std::sig_atomic_t& stop) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestDeadlineMs);
  for (;;) {
    bool bad = false;
    // Asked before the size check, so a request that is whole still passes when the last read went
    // over the bound.
    if (complete(text, &bad)) return RequestRead::Complete;
    if (bad) return RequestRead::Bad;
    if (text.size() > kMostRequestBytes) return RequestRead::TooLarge;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (stop || left.count() <= 0) return RequestRead::Ended;
    int wait = left.count() < 200 ? static_cast<int>(left.count()) : 200;
    net::Connection::Read read = connection.ReadSome(text, wait);
    if (read == net::Connection::Read::Closed || read == net::Connection::Read::Failed) return RequestRead::Ended;
  }
}

std::string RefusalReply(int status, std::string_view reason) {
  std::string body = std::to_string(status) + " " + std::string(reason) + "\n";
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void ServeEachConnection(net::Listener& listener, const volatile std::sig_atomic_t& stop,
                         const std::function<void(net::Connection&)>& serve) {
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
  };
  std::list<Worker> workers;
  auto reap = [&workers] {
    for (auto it = workers.begin(); it != workers.end();) {
      if (!it->done) {
        ++it;
        continue;
      }
      // The thread sets done as its last act, so this join hardly waits and does not hold up
      // accepting.
      it->thread.join();
      it = workers.erase(it);
    }
  };
  while (!stop) {
    std::unique_ptr<net::Connection> connection = listener.Accept(200);
    reap();
    if (!connection) continue;
    if (workers.size() >= static_cast<size_t>(kMostConnections)) {
      connection->WriteAll(RefusalReply(503, "Service Unavailable"));
      continue;
    }
    // The thread keeps a reference to its Worker. A std::list leaves that reference valid while
    // other entries are added and erased; a vector would move them.
    Worker& worker = workers.emplace_back();
    worker.thread = std::thread([&serve, &worker, c = std::move(connection)] {
      serve(*c);
      worker.done = true;
    });
  }
  // The threads use serve and workers by reference, so both must outlive them.
  for (Worker& worker : workers) worker.thread.join();
}

}  // namespace standin
