/*
 * Plain blocking TCP on loopback, with `poll` in front of the calls that could wait for ever. Both
 * read methods fill `_unread` through `Receive` and cut their answer from its front with `Take`,
 * so bytes that arrive early stay for the next read.
 */
#include "support/loopback.h"

#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glitzway::tests {
namespace {

// Limits one wait, not a whole read: a peer that sends a byte every four seconds is read on and
// on.
constexpr std::chrono::seconds kLongestSilence{5};

// `poll` also reports a hang-up, so a closed peer ends the wait early and `recv` then answers 0.
// On a listening socket, readable means that a client is waiting.
bool BecomesReadable(int descriptor, std::chrono::milliseconds patience) {
    pollfd readable{.fd = descriptor, .events = POLLIN};
    return poll(&readable, 1, static_cast<int>(patience.count())) > 0;
}

}  // namespace

LoopbackConnection::~LoopbackConnection() {
    // A moved-from connection holds -1, so the descriptor is closed once.
    if (_descriptor >= 0) close(_descriptor);
}

std::string LoopbackConnection::ReadThrough(std::string_view end) {
    while (_unread.find(end) == std::string::npos) {
        if (!Receive()) return Take(_unread.size());
    }
    return Take(_unread.find(end) + end.size());
}

std::string LoopbackConnection::Read(std::size_t count) {
    while (_unread.size() < count && Receive()) continue;
    return Take(count);
}

void LoopbackConnection::Write(std::string_view bytes) {
    // Without `MSG_NOSIGNAL`, writing to a peer that has closed would raise SIGPIPE and by default
    // end the test process.
    send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool LoopbackConnection::Receive() {
    char chunk[16384];
    const ssize_t count = BecomesReadable(_descriptor, kLongestSilence) ? recv(_descriptor, chunk, sizeof chunk, 0) : 0;
    if (count > 0) _unread.append(chunk, static_cast<std::size_t>(count));
    return count > 0;
}

std::string LoopbackConnection::Take(std::size_t count) {
    std::string taken = _unread.substr(0, count);
    _unread.erase(0, count);
    return taken;
}

LoopbackListener::LoopbackListener() : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, and `getsockname` writes it back
    // into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_descriptor, generic, size) != 0 || listen(_descriptor, SOMAXCONN) != 0 ||
        getsockname(_descriptor, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    close(_descriptor);
}

std::optional<LoopbackConnection> LoopbackListener::Accept(std::chrono::milliseconds patience) {
    if (!BecomesReadable(_descriptor, patience)) return std::nullopt;
    return LoopbackConnection(accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC));
}

int ClosedPort() {
    return LoopbackListener().port();
}

}  // namespace glitzway::tests
