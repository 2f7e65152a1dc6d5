#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace glitzway::engine {

struct SocketError : std::system_error {
    using std::system_error::system_error;
};

/// A blocking IPv4 client socket that only sends. Whatever fails, its construction included, throws `SocketError`.
class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket() { Close(); }
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// The longest that one `Send` may wait. Zero, as at first, is no limit.
    void SetSendTimeout(int milliseconds) { _sendTimeout = milliseconds; }
    /// `ip` is four numbers, such as "127.0.0.1". Waits for as long as the system goes on trying.
    void Connect(const std::string& ip, int port);
    void Send(std::string_view bytes);
    void Close();

    /// A connection that the peer has closed is found out by the first `Send` to fail on it.
    bool isConnected() const { return _isConnected; }

private:
    int _descriptor;
    int _sendTimeout = 0;
    bool _isConnected = false;
};

}  // namespace glitzway::engine
