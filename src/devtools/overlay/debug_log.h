#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/events/event.h"

namespace glitzway::devtools {

/// The log as a debug view keeps it. Past 15000 characters it is cut back to its first 14000 before the next line:
/// the start of a session is what a tester mails.
class DebugLogBuffer {
public:
    static constexpr std::size_t kMaxCharacters = 15000;
    static constexpr std::size_t kKeptCharacters = 14000;

    void Append(std::string_view line);
    void Clear() { _text.clear(); }
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// Puts itself in front of the console's handler for good: each line still reaches the handler it replaced, then
/// `OnLogEvent`. Exceptions go only to the replaced handler. Later ones wrap earlier ones.
class DebugPanelLogger {
public:
    using LogEvent = engine::Event<engine::LogLevel, std::string>;

    DebugPanelLogger();

    LogEvent& OnLogEvent() { return *_onLogEvent; }

private:
    std::shared_ptr<LogEvent> _onLogEvent = std::make_shared<LogEvent>();
};

/// Query escaping in which a blank is always "%20", never "+".
std::string MyEscapeURL(std::string_view text);

/// A mail to `address` with the device's log. The address comes from the server's parameters, so it is escaped too:
/// nothing in it can add a field of its own to the mail.
std::string DeviceLogMailUrl(std::string_view address, std::string_view productName, std::string_view log);

}  // namespace glitzway::devtools
