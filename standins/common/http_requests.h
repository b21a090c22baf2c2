// What both stand-in servers do alike with their HTTP requests: serve each
// connection on its own thread (so a slow client holds only its own), read a
// request within a size and time bound, and read a Content-Length without
// ever throwing on a huge or garbled number.
#pragma once

#include <csignal>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/listener.h"

namespace standin {

// The most a request may hold (header block and body), and how long a
// client may take to send it whole.
inline constexpr size_t kMostRequestBytes = 4u << 20;
inline constexpr int kRequestDeadlineMs = 10000;
// Connections served at once; one more is answered 503 and closed.
inline constexpr int kMostConnections = 64;

// A Content-Length value: decimal digits (blanks around allowed) no larger
// than most; nullopt for anything else.
std::optional<size_t> ParseContentLength(std::string_view value, size_t most = kMostRequestBytes);

enum class RequestRead { Complete, Bad, TooLarge, Ended };
// Reads into text until complete says the request is whole (true), is bad
// (false, with *bad set), or the client stops, stays away past the
// deadline, or sends more than kMostRequestBytes. stop ends the wait too.
// complete(text, &bad): true when text holds a whole request.
RequestRead ReadRequest(net::Connection& connection, std::string& text,
                        const std::function<bool(std::string_view text, bool* bad)>& complete,
                        const volatile std::sig_atomic_t& stop);

// The reply every stand-in gives a request it refuses.
std::string RefusalReply(int status, std::string_view reason);

// Accepts connections until stop becomes non-zero and runs serve for each on
// a thread of its own; waits for every one of them before it returns.
void ServeEachConnection(net::Listener& listener, const volatile std::sig_atomic_t& stop,
                         const std::function<void(net::Connection&)>& serve);

}  // namespace standin
