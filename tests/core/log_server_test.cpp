/*
 * Connects the log provider to a listener on the loopback address and compares what arrives there
 * with what the console logged. The address must be set before the provider is spawned, because it
 * connects while starting. Failures to connect or send may cost lines on the server but not on the
 * console.
 */
#include "core/logging/server_logger_provider.h"
#include "support/engine_test.h"
#include "support/loopback.h"
#include "util/logging/core_logger.h"

namespace glitzway::tests {
namespace {

using core::ServerLoggerProvider;
namespace CoreLogger = util::CoreLogger;

class LogServer : public EngineTest {
protected:
    LogServer() {
        settings.packageFolder = dataFolder.path();
        Restart();
    }
};

TEST_F(LogServer, HearsOfTheModulesAndThenOfEveryMessageUntilTheGameQuits) {
    LoopbackListener listener;
    CoreLogger::RegisterModule("Tasks");
    ServerLoggerProvider::SetServerAddress("127.0.0.1", listener.port());
    Spawn<ServerLoggerProvider>();
    StepSeconds(0.5f);
    CoreLogger::LogInfo("Tasks", "filtered out");
    CoreLogger::LogWarning("Late", "café | bar");
    runningEngine->Quit();
    // Quitting ends the connection, so this line reaches the console only.
    CoreLogger::LogError("Tasks", "after quit");

    // The connection and its bytes wait in the socket until accepted, so reading at the end gets
    // everything in order. The two bytes of é become one question mark, and the bar inside the
    // message is sent as it is.
    EXPECT_EQ(listener.Accept()->Read(1000),
              "+node|Default|NorvikLog\r\n"
              "+node|Tasks|NorvikLog\r\n"
              "+log|NorvikLog|ServerLoggerProvider|debug|0:provider set\r\n"
              "+log|NorvikLog|Late|warning|0.5:caf? | bar\r\n");
    EXPECT_EQ(Logged("0.5:Warning:                  Late:café | bar"), 1) << "the console's time stamp is the same";
    EXPECT_EQ(Logged("café") + Logged("after quit"), 2);
    EXPECT_EQ(Logged("socket.Send fail"), 0);
}

TEST_F(LogServer, ThatCannotBeReachedCostsOneWarningAndNoMessages) {
    for (const char* ip : {"127.0.0.1", "not an address"}) {
        // Restarting and clearing the lines makes the counts below hold for one address at a time.
        Restart();
        logLines.clear();
        ServerLoggerProvider::SetServerAddress(ip, ClosedPort());
        EXPECT_FALSE(Spawn<ServerLoggerProvider>()->IsConnected());
        CoreLogger::LogError("still heard");
        EXPECT_EQ(Logged("failed to connect to socket: "), 1) << ip;
        EXPECT_EQ(Logged("still heard"), 1) << ip;
        EXPECT_EQ(Logged("socket.Send fail"), 0) << ip;
    }
}

TEST_F(LogServer, ThatHangsUpLosesLinesButDoesNotStopTheGame) {
    LoopbackListener listener;
    ServerLoggerProvider::SetServerAddress("127.0.0.1", listener.port());
    Spawn<ServerLoggerProvider>();
    // The accepted connection is not kept, so it closes at once.
    listener.Accept();
    // A first send after the other side has closed can still succeed, because TCP learns of it
    // only from the reply. Hence several messages, and a check for some failures rather than an
    // exact number.
    for (int i = 0; i < 5; ++i) CoreLogger::LogError("anybody there");
    EXPECT_GT(Logged("ServerLoggerProvider: socket.Send fail 1 "), 0);
    EXPECT_EQ(Logged("anybody there"), 5);
}

}  // namespace
}  // namespace glitzway::tests
