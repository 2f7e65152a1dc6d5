/*
 * Opens an IPv4 stream socket, connects it, and writes bytes until the system has taken them all.
 * Connect blocks in the system call, whereas Send writes without blocking and does its waiting in
 * poll, so that one deadline can cover the whole call. Send needs the connected flag, which
 * Connect sets and which Close or a failed write clears.
 */
#include "engine/net/tcp_socket.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glitzway::engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNoLimit = -1;

[[noreturn]] void Fail(int cause, const char* action) {
    throw SocketError(cause, std::generic_category(), action);
}

}  // namespace

TcpSocket::TcpSocket() : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (_descriptor < 0) Fail(errno, "Cannot make a socket");
}

void TcpSocket::Connect(const std::string& ip, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) Fail(EINVAL, "Not an IPv4 address");
    // The cast above wraps, turning 65537 into 1, so the number itself is checked before the
    // address is used.
    if (!std::in_range<std::uint16_t>(port)) Fail(EINVAL, "Not a port");
    if (connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Fail(errno, "Cannot connect");
    }
    _isConnected = true;
}

void TcpSocket::Send(std::string_view bytes) {
    if (!_isConnected) Fail(ENOTCONN, "Cannot send");
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(_sendTimeout);
    while (!bytes.empty()) {
        if (const ssize_t sent = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            sent >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (errno != EAGAIN && errno != EINTR) {
            _isConnected = false;
            Fail(errno, "Cannot send");
        }
        // Rounded up, because a remainder of 0.4 ms cut to 0 would make poll return at once and
        // the loop spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (_sendTimeout > 0 && left <= 0) Fail(ETIMEDOUT, "Cannot send");
        pollfd writable{.fd = _descriptor, .events = POLLOUT};
        // The result is not needed: the next send shows whether there is room.
        poll(&writable, 1, _sendTimeout > 0 ? static_cast<int>(left) : kNoLimit);
    }
}

void TcpSocket::Close() {
    if (_descriptor >= 0) close(std::exchange(_descriptor, -1));
    _isConnected = false;
}

}  // namespace glitzway::engine
