/*
 * Writes the log entry for a table load: the row count, then a line per record drawn from the
 * model's callback, with configuration tables cut at a limit.
 */
#include "data/models/load_log.h"

#include <algorithm>

#include "engine/base/log.h"

namespace glitzway::data {
namespace {

constexpr std::size_t kMaxLogItems = 25;

std::string Listing(std::size_t count, std::size_t limit, const RecordLine& line) {
    if (!line) return ".\n(Set _fullLoadLog=true to get full loading log)";
    std::string text = ":";
    for (std::size_t index = 0; index < std::min(count, limit); ++index) text += '\n' + line(index);
    // With 30 rows and a limit of 25, indexes 0 to 24 are listed and this note follows; exactly 25
    // rows get no note.
    if (count > limit)
        text += fmt::format("\n.... (Reached maximum items to display. Displayed {} items out of {})", limit, count);
    return text;
}

}  // namespace

void LogConfigLoad(std::string_view model, std::size_t count, const RecordLine& line) {
    engine::LogInfo("LOAD CONFIG ({}) got {} configs{}", model, count, Listing(count, kMaxLogItems, line));
}

void LogSharedStateLoad(std::string_view model, std::size_t count, const RecordLine& line) {
    // The count serves as its own limit, so shared state is listed whole.
    engine::LogInfo("LOAD SHAREDSTATE ({}) got {} sharedStates{}", model, count, Listing(count, count, line));
}

}  // namespace glitzway::data
