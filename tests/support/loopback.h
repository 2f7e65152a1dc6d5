#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace glitzway::tests {

/// The listener's end of a TCP connection, closed when this goes.
class LoopbackConnection {
public:
    explicit LoopbackConnection(int descriptor) : _descriptor(descriptor) {}
    LoopbackConnection(LoopbackConnection&& other)
        : _descriptor(std::exchange(other._descriptor, -1)), _unread(std::move(other._unread)) {}
    ~LoopbackConnection();

    /// These answer less than was asked for when the peer closes, or stays silent for some seconds.
    std::string ReadThrough(std::string_view end);
    std::string Read(std::size_t count);
    void Write(std::string_view bytes);

private:
    bool Receive();
    std::string Take(std::size_t count);

    int _descriptor;
    std::string _unread;
};

/// Listens on a free port of 127.0.0.1. A client can connect and send before `Accept`, so no thread is needed.
class LoopbackListener {
public:
    LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    ~LoopbackListener();

    int port() const { return _port; }
    std::optional<LoopbackConnection> Accept(std::chrono::milliseconds patience = std::chrono::seconds(5));

private:
    int _descriptor;
    int _port = 0;
};

/// A port of 127.0.0.1 on which nothing listens.
int ClosedPort();

}  // namespace glitzway::tests
