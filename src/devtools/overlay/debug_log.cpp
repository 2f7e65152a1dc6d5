#include "devtools/overlay/debug_log.h"

#include "engine/base/application.h"
#include "engine/net/encoding.h"

namespace glitzway::devtools {

using namespace engine;

void DebugLogBuffer::Append(std::string_view line) {
    if (_text.size() > kMaxCharacters) _text.resize(kKeptCharacters);
    _text.append(line).append("\n");
}

DebugPanelLogger::DebugPanelLogger() {
    auto replaced = std::make_shared<Logger::Handler>();
    *replaced = Console().SetHandler([replaced, events = _onLogEvent](LogLevel level, std::string_view line) {
        if (*replaced) (*replaced)(level, line);
        if (level != LogLevel::Exception) (*events)(level, std::string(line));
    });
}

std::string MyEscapeURL(std::string_view text) {
    return EscapeUrl(text);
}

std::string DeviceLogMailUrl(std::string_view address, std::string_view productName, std::string_view log) {
    const std::size_t at = address.rfind('@');
    const std::string escapedAddress = at == std::string_view::npos
                                           ? EscapeUrl(address)
                                           : EscapeUrl(address.substr(0, at)) + "@" + EscapeUrl(address.substr(at + 1));
    const std::string subject = std::string(productName) + " - Device log";
    const std::string body =
        "Please Enter your message here \n\n\n\n________\n\n Please Do Not Modify This\n\nModel: " +
        Application::deviceModel() + "\n\nOS: " + Application::operatingSystem() +
        "\n\nDevice log: \n\n------------------" + std::string(log) + "\n\n------------------";
    return "mailto:" + escapedAddress + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

}  // namespace glitzway::devtools
