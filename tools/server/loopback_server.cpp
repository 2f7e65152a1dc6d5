#include "server/loopback_server.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/text.h"

namespace glitzway::tools {
namespace {

/// A login takes a bare id, so no other machine may ask for one.
constexpr const char* kLoopback = "127.0.0.1";
/// A configuration upload opens hundreds of connections at once. With a short queue, the kernel drops those that find
/// it full, and their requests wait until the game gives up on them.
constexpr int kListenBacklog = 1024;
/// Connections read at once. Those beyond wait in the queue.
constexpr std::size_t kMostConnections = 4096;
/// Descriptors kept for what is not a connection: the stores' database files above all, one set a worker.
constexpr std::size_t kSpareDescriptors = 256;
/// The request line and the headers with the blank line after them, which the library reads line by line.
constexpr std::size_t kLargestHead = 64 << 10;
/// Any line of the head with its line end: the library refuses a longer one, and says nothing of why.
constexpr std::size_t kLargestLine = 8 << 10;
/// A target, short enough that a request line of any method answered stays within a line.
constexpr std::size_t kLargestTarget = 8000;
/// What the routes are for. The library answers HEAD as GET without the body.
constexpr std::array<std::string_view, 3> kMethods = {"GET", "HEAD", "POST"};
constexpr std::size_t kReadChunk = 64 << 10;
/// How long a full table of descriptors stops the accepting, so that the loop does not spin on it.
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view Reason(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        default: return "Error";
    }
}

/// A whole request to read, and the answer written in return, for the library to work on with no socket at all.
class RequestStream : public httplib::Stream {
public:
    RequestStream(std::string request, std::string remoteAddress, int remotePort)
        : _request(std::move(request)), _remoteAddress(std::move(remoteAddress)), _remotePort(remotePort) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* ptr, size_t size) override {
        const std::size_t count = std::min(size, _request.size() - _read);
        std::memcpy(ptr, _request.data() + _read, count);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        _answer.append(ptr, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _remoteAddress;
        port = _remotePort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = kLoopback;
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string TakeAnswer() { return std::move(_answer); }

private:
    std::string _request;
    std::size_t _read = 0;
    std::string _remoteAddress;
    int _remotePort;
    std::string _answer;
};

/// A token of HTTP, such as a method or a header's name.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

/// Whether a request line is a method, a target and a version, a space apart.
bool IsRequestLine(const std::vector<std::string>& parts) {
    return parts.size() == 3 && IsToken(parts[0]) && !parts[1].empty() &&
           (parts[2] == "HTTP/1.1" || parts[2] == "HTTP/1.0");
}

/// As many descriptors as the hard limit allows, up to what the connections need.
std::size_t RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return kSpareDescriptors;
    const rlim_t wanted = std::min<rlim_t>(limit.rlim_max, kMostConnections + kSpareDescriptors);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur;
}

}  // namespace

LoopbackServer::LoopbackServer(Limits limits)
    : _limits(limits),
      _workers(std::make_unique<httplib::ThreadPool>(limits.workers)),
      _wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (_wakeUp < 0) throw std::system_error(errno, std::generic_category(), "cannot make an event");
    const std::size_t descriptors = RaiseDescriptorLimit();
    _mostConnections = descriptors > 2 * kSpareDescriptors ? std::min(kMostConnections, descriptors - kSpareDescriptors)
                                                           : descriptors / 2;
    set_payload_max_length(limits.largestBody);
    // Whatever the library still refuses on its own, it refuses without a word.
    set_error_handler(HandlerWithResponse([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty() || request.method == "HEAD") return HandlerResponse::Unhandled;
        response.set_content(fmt::format("The request is refused: {} {}.\n", response.status, Reason(response.status)),
                             "text/plain");
        return HandlerResponse::Handled;
    }));
}

LoopbackServer::~LoopbackServer() {
    _workers->shutdown();
    for (auto connection = _connections.begin(); connection != _connections.end();) Close(connection++);
    close(_wakeUp);
}

int LoopbackServer::Listen(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) throw std::system_error(errno, std::generic_category(), "cannot make a socket");
    // Without it, a restarted server would wait for the old connections to time out. The library's default would
    // also let a second server share the port, and half of the requests.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    socklen_t length = sizeof address;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket, kListenBacklog) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    }
    svr_sock_ = socket;
    return ntohs(address.sin_port);
}

void LoopbackServer::Serve() {
    std::vector<pollfd> watched;
    for (;;) {
        const bool accepting = _connections.size() < _mostConnections && Clock::now() >= _acceptAgain;
        watched.assign({{svr_sock_, short(accepting ? POLLIN : 0), 0}, {_wakeUp, POLLIN, 0}});
        for (const auto& [socket, connection] : _connections) {
            if (connection.stage == Connection::Stage::Answering) continue;
            watched.push_back({socket, short(connection.stage == Connection::Stage::Writing ? POLLOUT : POLLIN), 0});
        }
        if (poll(watched.data(), watched.size(), PollTimeout()) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for the connections");
        }
        if (watched[1].revents != 0) TakeAnswers();
        if (watched[0].revents != 0) Accept();
        for (auto polled = watched.begin() + 2; polled != watched.end(); ++polled) {
            if (polled->revents == 0) continue;
            const auto connection = _connections.find(polled->fd);
            if (connection == _connections.end()) continue;
            if (connection->second.stage == Connection::Stage::Reading) {
                Read(connection);
            } else if (connection->second.stage == Connection::Stage::Writing) {
                Write(connection);
            } else if (connection->second.stage == Connection::Stage::Draining) {
                Drain(connection);
            }
        }
        CloseOverdue();
    }
}

int LoopbackServer::PollTimeout() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& [socket, connection] : _connections) {
        if (connection.stage != Connection::Stage::Answering) next = std::min(next, connection.deadline);
    }
    if (_acceptAgain > Clock::now()) next = std::min(next, _acceptAgain);
    if (next == Clock::time_point::max()) return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, 60'000));
}

void LoopbackServer::Accept() {
    while (_connections.size() < _mostConnections) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int socket =
            accept4(svr_sock_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                _acceptAgain = Clock::now() + kAcceptPause;
            }
            return;
        }
        char address[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
        _connections.emplace(socket, Connection{.socket = socket,
                                                .remoteAddress = address,
                                                .remotePort = ntohs(peer.sin_port),
                                                .deadline = Clock::now() + _limits.requestTime});
    }
}

void LoopbackServer::Read(Connections::iterator connection) {
    Connection& reading = connection->second;
    char chunk[kReadChunk];
    const ssize_t received = recv(reading.socket, chunk, sizeof chunk, 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    // Gone, or the client has said all it will: a request that is still short of its length never comes whole.
    if (received <= 0) return Close(connection);

    // The head's end may have begun in the bytes before these.
    const std::size_t searchFrom = reading.bytes.size() - std::min(reading.bytes.size(), kHeadEnd.size() - 1);
    reading.bytes.append(chunk, static_cast<std::size_t>(received));
    if (reading.headLength == 0) {
        // Counted as it comes: a head's end past the limit is as far too late as none, in whatever read it comes.
        const std::string_view head(reading.bytes.data(), std::min(reading.bytes.size(), kLargestHead));
        const std::size_t headEnd = head.find(kHeadEnd, std::min(searchFrom, head.size()));
        if (headEnd == std::string_view::npos) {
            if (reading.bytes.size() >= kLargestHead) Refuse(connection, Fault::LongHead);
            return;
        }
        if (const std::optional<Fault> fault = ReadHead(reading, headEnd + kHeadEnd.size()))
            return Refuse(connection, *fault);
    }
    if (reading.bytes.size() < reading.requestLength) return;
    // One request a connection: whatever follows it is not read.
    reading.bytes.resize(reading.requestLength);
    Answer(reading);
}

std::optional<LoopbackServer::Fault> LoopbackServer::ReadHead(Connection& connection, std::size_t headLength) {
    std::string& bytes = connection.bytes;
    // The library refuses what it cannot read without saying why, so what it would refuse is refused here.
    const std::size_t requestLineEnd = bytes.find(kLineEnd);
    const std::vector<std::string> request = engine::Split(std::string_view(bytes).substr(0, requestLineEnd), " ");
    if (!IsRequestLine(request)) return Fault::RequestLine;
    if (request[1].size() > kLargestTarget) return Fault::LongTarget;
    if (std::ranges::find(kMethods, request[0]) == kMethods.end()) return Fault::Method;
    std::size_t bodyLength = 0;
    bool expectsContinue = false;
    for (std::size_t line = requestLineEnd + kLineEnd.size(); line < headLength - kLineEnd.size();) {
        const std::size_t next = bytes.find(kLineEnd, line) + kLineEnd.size();
        if (next - line > kLargestLine) return Fault::LongLine;
        const std::string_view header(bytes.data() + line, next - kLineEnd.size() - line);
        const std::size_t colon = header.find(':');
        const std::string_view name = engine::Trim(header.substr(0, colon));
        const std::string_view value = colon == header.npos ? "" : engine::Trim(header.substr(colon + 1));
        // The end of a body sent in chunks is for the library to find, which it could only do on the socket.
        if (engine::EqualsIgnoreCase(name, "Transfer-Encoding")) return Fault::Chunked;
        if (engine::EqualsIgnoreCase(name, "Content-Length")) {
            const std::optional<std::int64_t> length = engine::ParseInt64(value);
            if (!length || *length < 0) return Fault::BadLength;
            bodyLength = static_cast<std::size_t>(*length);
        }
        if (engine::EqualsIgnoreCase(name, "Expect") && engine::EqualsIgnoreCase(value, "100-continue")) {
            // Answered here, while the body is still to come: the library would answer it only once it had come.
            expectsContinue = true;
            bytes.erase(line, next - line);
            headLength -= next - line;
            continue;
        }
        line = next;
    }
    connection.headLength = headLength;
    connection.requestLength = headLength + bodyLength;
    if (bodyLength > _limits.largestBody) return Fault::LongBody;
    if (expectsContinue && bytes.size() < connection.requestLength) {
        send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
    }
    return std::nullopt;
}

void LoopbackServer::Answer(Connection& connection) {
    connection.stage = Connection::Stage::Answering;
    _workers->enqueue([this, socket = connection.socket, request = std::move(connection.bytes),
                       address = connection.remoteAddress, port = connection.remotePort]() mutable {
        RequestStream stream(std::move(request), std::move(address), port);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        {
            const std::scoped_lock lock(_answeredLock);
            _answered.emplace_back(socket, stream.TakeAnswer());
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t told = ::write(_wakeUp, &one, sizeof one);
    });
}

void LoopbackServer::TakeAnswers() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t heard = ::read(_wakeUp, &count, sizeof count);
    std::vector<std::pair<int, std::string>> answered;
    {
        const std::scoped_lock lock(_answeredLock);
        answered.swap(_answered);
    }
    for (auto& [socket, answer] : answered) {
        const auto connection = _connections.find(socket);
        if (connection != _connections.end()) StartWriting(connection, std::move(answer));
    }
}

std::string LoopbackServer::Refusal(Fault fault) const {
    int status = 400;
    std::string why;
    switch (fault) {
        case Fault::RequestLine: why = "A request line is a method, a target and HTTP/1.1, one space apart."; break;
        case Fault::Method:
            status = 405;
            why = "This server answers GET, HEAD and POST alone.";
            break;
        case Fault::LongTarget:
            status = 414;
            why = fmt::format("A target is at most {} bytes.", kLargestTarget);
            break;
        case Fault::LongLine:
            status = 431;
            why = fmt::format("A header line is at most {} bytes with its line end.", kLargestLine);
            break;
        case Fault::LongHead:
            status = 431;
            why = fmt::format("The request line and the headers are at most {} bytes together.", kLargestHead);
            break;
        case Fault::BadLength: why = "Its Content-Length is not a length."; break;
        case Fault::Chunked:
            status = 411;
            why = "A body sent in chunks is not read: send it with its Content-Length.";
            break;
        case Fault::LongBody:
            status = 413;
            why = fmt::format("A body is at most {} bytes.", _limits.largestBody);
            break;
        case Fault::Slow:
            status = 408;
            why = fmt::format("A request must come whole within {:g} seconds.",
                              std::chrono::duration<double>(_limits.requestTime).count());
            break;
    }
    const std::string allow = fault == Fault::Method ? fmt::format("Allow: {}\r\n", fmt::join(kMethods, ", ")) : "";
    return fmt::format(
        "HTTP/1.1 {} {}\r\n{}Content-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}\n", status,
        Reason(status), allow, why.size() + 1, why);
}

void LoopbackServer::Refuse(Connections::iterator connection, Fault fault) {
    connection->second.refused = true;
    StartWriting(connection, Refusal(fault));
}

void LoopbackServer::StartWriting(Connections::iterator connection, std::string answer) {
    Connection& writing = connection->second;
    writing.stage = Connection::Stage::Writing;
    writing.bytes = std::move(answer);
    writing.written = 0;
    writing.deadline = Clock::now() + _limits.requestTime;
    Write(connection);
}

void LoopbackServer::Write(Connections::iterator connection) {
    Connection& writing = connection->second;
    const ssize_t sent = send(writing.socket, writing.bytes.data() + writing.written,
                              writing.bytes.size() - writing.written, MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (sent < 0) return Close(connection);
    writing.written += static_cast<std::size_t>(sent);
    if (writing.written < writing.bytes.size()) return;
    shutdown(writing.socket, SHUT_WR);
    if (!writing.refused) return Close(connection);
    writing.stage = Connection::Stage::Draining;
    writing.bytes.clear();
    writing.bytes.shrink_to_fit();
}

void LoopbackServer::Drain(Connections::iterator connection) {
    char chunk[kReadChunk];
    const ssize_t received = recv(connection->second.socket, chunk, sizeof chunk, 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (received <= 0) Close(connection);
}

void LoopbackServer::Close(Connections::iterator connection) {
    close(connection->first);
    _connections.erase(connection);
}

void LoopbackServer::CloseOverdue() {
    const Clock::time_point now = Clock::now();
    for (auto connection = _connections.begin(); connection != _connections.end();) {
        const auto next = std::next(connection);
        const Connection& overdue = connection->second;
        if (overdue.stage != Connection::Stage::Answering && now >= overdue.deadline) {
            // A client that is still sending hears why it was cut off; one that does not take its answer does not.
            if (overdue.stage == Connection::Stage::Reading) {
                const std::string answer = Refusal(Fault::Slow);
                send(overdue.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            Close(connection);
        }
        connection = next;
    }
}

}  // namespace glitzway::tools
