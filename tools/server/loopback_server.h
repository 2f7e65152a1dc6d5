#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <httplib.h>

namespace glitzway::tools {

/// An HTTP server on 127.0.0.1 alone, one request a connection. One thread reads every connection at once and hands
/// a request to the workers only once it is whole, so that a slow client holds back nobody but itself: it has
/// `requestTime` for its whole request, headers and body, and as long again to take the answer. The routes are the
/// library's own (`Get`, `Post`), and so are the parsing of a request and the form of its answer; a request that the
/// library would refuse without a word is refused before it reaches the library, with a line that says why.
class LoopbackServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds requestTime;
        std::size_t largestBody;
        /// Requests answered side by side.
        std::size_t workers;
    };

    explicit LoopbackServer(Limits limits);
    ~LoopbackServer() override;

    /// Answers the port, which is a free one for 0.
    int Listen(int port);
    /// Serves until the process ends.
    [[noreturn]] void Serve();

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        /// A refused request's connection drains what the client still sends once the answer is out, so that the
        /// client, which may send all before it reads, hears the answer rather than a reset connection.
        enum class Stage { Reading, Answering, Writing, Draining };

        int socket;
        std::string remoteAddress;
        int remotePort;
        Clock::time_point deadline;
        Stage stage = Stage::Reading;
        /// The request as it comes, then the answer as it goes.
        std::string bytes;
        /// Of the head with its blank line, once it has come.
        std::size_t headLength = 0;
        /// Of the whole request, once the head has come.
        std::size_t requestLength = 0;
        std::size_t written = 0;
        bool refused = false;
    };
    using Connections = std::map<int, Connection>;
    /// What a refused request did wrong, each with a status and a line that says so.
    enum class Fault { RequestLine, Method, LongTarget, LongLine, LongHead, BadLength, Chunked, LongBody, Slow };

    void Accept();
    void Read(Connections::iterator connection);
    /// Once the head has come, `headLength` bytes with its blank line: how long the request is. Answers why it is
    /// refused, if it is.
    std::optional<Fault> ReadHead(Connection& connection, std::size_t headLength);
    void Answer(Connection& connection);
    void TakeAnswers();
    /// The whole answer that refuses a request, with a line that says why.
    std::string Refusal(Fault fault) const;
    void Refuse(Connections::iterator connection, Fault fault);
    void StartWriting(Connections::iterator connection, std::string answer);
    void Write(Connections::iterator connection);
    void Drain(Connections::iterator connection);
    void Close(Connections::iterator connection);
    void CloseOverdue();
    int PollTimeout() const;

    Limits _limits;
    std::size_t _mostConnections = 0;
    /// Until when a full table of descriptors keeps new connections waiting in the queue.
    Clock::time_point _acceptAgain;
    Connections _connections;
    std::unique_ptr<httplib::ThreadPool> _workers;
    /// Tells the reading thread that answers are ready.
    int _wakeUp = -1;
    std::mutex _answeredLock;
    /// By socket.
    std::vector<std::pair<int, std::string>> _answered;
};

}  // namespace glitzway::tools
