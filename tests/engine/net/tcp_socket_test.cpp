#include "engine/net/tcp_socket.h"

#include <gtest/gtest.h>

#include "support/loopback.h"

namespace glitzway::engine {
namespace {

TEST(TcpSocket, SendsUntilThePeerCloses) {
    tests::LoopbackListener listener;
    TcpSocket socket;
    EXPECT_THROW(socket.Send("too early"), SocketError);
    socket.Connect("127.0.0.1", listener.port());
    socket.Send("one ");
    socket.Send("line\r\n");
    EXPECT_EQ(listener.Accept()->ReadThrough("\r\n"), "one line\r\n");
    EXPECT_TRUE(socket.isConnected());

    EXPECT_THROW(for (;;) socket.Send("to nobody"), SocketError);
    EXPECT_FALSE(socket.isConnected());
}

TEST(TcpSocket, RefusesWhatCannotBeConnectedTo) {
    tests::LoopbackListener listener;
    EXPECT_THROW(TcpSocket().Connect("127.0.0.1", tests::ClosedPort()), SocketError);
    EXPECT_THROW(TcpSocket().Connect("localhost", listener.port()), SocketError);
    EXPECT_THROW(TcpSocket().Connect("127.0.0.1", listener.port() + 65536), SocketError);
}

TEST(TcpSocket, GivesUpOnAPeerThatDoesNotRead) {
    tests::LoopbackListener listener;
    TcpSocket socket;
    socket.SetSendTimeout(30);
    socket.Connect("127.0.0.1", listener.port());
    try {
        for (const std::string megabyte(1 << 20, 'x');;) socket.Send(megabyte);
    } catch (const SocketError& error) {
        EXPECT_EQ(error.code(), std::errc::timed_out);
    }
}

}  // namespace
}  // namespace glitzway::engine
