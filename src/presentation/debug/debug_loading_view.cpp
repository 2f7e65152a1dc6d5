/*
 * Shows a log on screen, divided into pages, with paging, a filter and a line of extra
 * information. Callers reach the console that Awake registered, and their text is dropped while
 * there is none. New lines go to the last page and merely raise _refreshText; the Refresh
 * coroutine later copies the page into _visibleData and onto the screen, so a burst of lines costs
 * one redraw. A filter puts its own text into _visibleData and holds these copies off until it is
 * cleared.
 */
#include "presentation/debug/debug_loading_view.h"

#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"

namespace glitzway::presentation {

using namespace engine;

namespace {

struct ConsoleState {
    Ref<DebugLoadingView> instance;
};

constexpr std::string_view kErrorMarker = ":Error:";
/// Normalised scroll positions of the log.
constexpr float kLeftEdge = 0;
constexpr float kBottomEdge = 0;
constexpr float kTopEdge = 1;

// Clamping keeps each channel at two digits. For example, the channels 1, 0.5 and 0 become 255,
// 128 and 0, which gives "FF8000".
std::string HexOf(Color color) {
    auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

double SecondsSince(DateTime start) {
    return (Time::localNow() - start).totalSeconds();
}

}  // namespace

Ref<DebugLoadingView> DebugLoadingView::Instance() {
    return Static<ConsoleState>().instance;
}

void DebugLoadingView::SetText(const std::string& text, Color color) {
    if (const Ref<DebugLoadingView> console = Instance()) console->AppendLine(text, color);
}

void DebugLoadingView::SetExtraLoadingInfo(const std::string& text) {
    const Ref<DebugLoadingView> console = Instance();
    // Also ignored while the console is not active for debugging or has no field to show the text.
    if (!console || !console->_extraInfoText || !console->_debugActive) return;
    console->_extraInfo = text;
    console->_extraInfoText->SetText(text);
    // Refresh counts the seconds shown behind the text from this moment.
    console->_firstExtraInfoDate = Time::localNow();
}

void DebugLoadingView::Norvik_Logger_MessageLogged(std::string message, const std::string& stackTrace, LogLevel type) {
    if (type == LogLevel::Error) {
        // Cuts what stands before the marker and keeps the marker itself: "12:Error:disk" becomes
        // ":Error:disk".
        if (const std::size_t marker = message.find(kErrorMarker); marker != std::string::npos)
            message.erase(0, marker);
    }
    // Errors and exceptions carry their stack trace, warnings just the message; other levels are
    // not shown.
    if (type == LogLevel::Error || type == LogLevel::Exception) return SetError(message + ": " + stackTrace);
    if (type == LogLevel::Warning) SetWarning(message);
}

void DebugLoadingView::Describe(Fields& fields) {
    fields("text", _text);
    fields("currentPageText", _currentPageText);
    fields("debugPanel", _debugPanel);
    fields("button", _button);
    fields("scrollRect", _scrollRect);
    fields("pageLeft", _pageLeft);
    fields("pageRight", _pageRight);
    fields("extraInfoText", _extraInfoText);
    fields("ScrollLockActive", ScrollLockActive);
    fields("ColorFilter", ColorFilter);
    fields("maxLines", maxLines);
    fields.Handler("ResetDebug", this, &DebugLoadingView::ResetDebug);
    fields.Handler("LoadInitScene", this, &DebugLoadingView::LoadInitScene);
    fields.Handler("LoadSplashScene", this, &DebugLoadingView::LoadSplashScene);
    fields.Handler("PageLeft", this, &DebugLoadingView::PageLeft);
    fields.Handler("PageRight", this, &DebugLoadingView::PageRight);
    fields.Handler("ToggleLogPanel", this, &DebugLoadingView::ToggleLogPanel);
    fields.Handler("UpdateFilter", this, &DebugLoadingView::UpdateFilter);
}

void DebugLoadingView::Awake() {
    gameObject().SetPersistent(true);
    Static<ConsoleState>().instance = *this;
    // Creates the first page. AppendLine writes to the last page without checking that there is
    // one, so this must come before any line.
    ResetDebug();
}

void DebugLoadingView::Start() {
    StartCoroutine(Refresh());
}

// Restarts the clock and opens a fresh page, but leaves the earlier pages in the list. The paging
// controls are hidden last because NewPage shows them as soon as there are two pages.
void DebugLoadingView::ResetDebug() {
    _firstLogDate = Time::localNow();
    _refreshText = true;
    NewPage();
    SetPagingShown(false);
}

void DebugLoadingView::LoadInitScene() {
    ResetDebug();
    Scenes::Load("Init");
}

void DebugLoadingView::LoadSplashScene() {
    ResetDebug();
    Scenes::Load("SplashScreen");
}

// Counts calls, not line breaks, so a text of several lines counts as one. With maxLines at 100,
// the count reaches 101 before the next call opens a new page.
void DebugLoadingView::AppendLine(const std::string& text, Color color) {
    if (text.empty()) return;
    // The test comes before the line, so a page ends up one over.
    if (_lineCount > maxLines) NewPage();
    // Taken after the possible NewPage, so that it refers to the page that is now last.
    std::string& page = _debugDataList.back();
    page += fmt::format("{:.2f}:", SecondsSince(_firstLogDate));
    page += color == kWhite ? text : fmt::format("<color=#{}>{}</color>", HexOf(color), text);
    page += "\n";
    _refreshText = true;
    ++_lineCount;
}

void DebugLoadingView::NewPage() {
    _debugDataList.emplace_back();
    if (pageCount() > MAX_PAGES) _debugDataList.pop_front();
    _lineCount = 0;
    ScrollTo(std::nullopt, kBottomEdge);
    // Follows the newest page unless the reader has paged back, in which case the chosen page
    // number stays.
    if (!_isPaging) SetCurrentPage(pageCount() - 1);
    if (pageCount() > 1) SetPagingShown(true);
}

void DebugLoadingView::SetCurrentPage(int page) {
    _currentPage = page;
    if (_currentPageText) _currentPageText->SetText(PageLabel());
    ScrollTo(std::nullopt, kTopEdge);
}

// Pages are counted from 0 inside and from 1 on screen: page 1 of 3 reads "2/3".
std::string DebugLoadingView::PageLabel() const {
    return fmt::format("{}/{}", _currentPage + 1, pageCount());
}

const std::string& DebugLoadingView::CurrentDebugData() const {
    return _isPaging ? _debugDataList.at(static_cast<std::size_t>(_currentPage)) : _debugDataList.back();
}

void DebugLoadingView::PageLeft() {
    // The first step back leaves the live page for the one before it. With 3 pages that is index
    // 1, the next step gives 0, and further steps change nothing.
    if (!_isPaging && pageCount() >= 2) {
        _isPaging = true;
        SetCurrentPage(pageCount() - 2);
    } else if (_isPaging && _currentPage > 0) {
        SetCurrentPage(_currentPage - 1);
    }
    _refreshText = true;
}

void DebugLoadingView::PageRight() {
    if (_isPaging && _currentPage < pageCount() - 1) {
        SetCurrentPage(_currentPage + 1);
        // Arriving at the last page ends paging, so the view follows new pages again.
        if (_currentPage == pageCount() - 1) _isPaging = false;
    }
    _refreshText = true;
}

void DebugLoadingView::ToggleLogPanel() {
    engine::ToggleActive(_debugPanel);
    engine::SetActive(_button, true);
    // Text is not written while the panel is hidden, so opening it has to catch up.
    if (_debugPanel && _debugPanel->activeSelf()) UpdateTextUI();
}

void DebugLoadingView::UpdateFilter(const std::string& filter) {
    if (filter.empty()) {
        _filteredArr.clear();
        _isFiltering = false;
        // Rebuilt from the page here, as the screen still holds the filtered lines.
        _visibleData = CurrentDebugData();
        return UpdateTextUI();
    }
    // The lines are taken once, when filtering begins. Changing the filter searches the same lines
    // again, and lines logged meanwhile are not among them.
    if (!_isFiltering) _filteredArr = Split(_debugDataList.back(), "\n");
    _isFiltering = true;
    const std::string wanted = ToLower(filter);
    std::string visible;
    for (const std::string& line : _filteredArr) {
        const bool matches = Contains(ToLower(line), wanted);
        // With ColorFilter the other lines stay and matches are coloured. For the lines "Load" and
        // "Save", the filter "LO" shows both with "Load" coloured, or else "Load" alone.
        if (ColorFilter) {
            visible += matches ? fmt::format("<color=#{}>{}</color>", HexOf(kWarning), line) : line;
        } else if (matches) {
            visible += line;
        } else {
            continue;
        }
        visible += "\n";
    }
    _visibleData = std::move(visible);
    UpdateTextUI();
    // A shortened list is shown from its top, whereas a coloured one has kept its lines and so
    // keeps its height.
    ScrollTo(kLeftEdge, ColorFilter ? std::nullopt : std::optional(kTopEdge));
}

void DebugLoadingView::UpdateTextUI() {
    if (_text && _debugPanel && _debugPanel->activeInHierarchy()) _text->SetText(_visibleData);
}

void DebugLoadingView::SetPagingShown(bool shown) {
    for (const Ref<GameObject>& control : {_pageLeft, _pageRight}) {
        engine::SetActive(control, shown);
    }
    engine::SetActive(_currentPageText, shown);
}

// An axis given as nullopt keeps its value in _scroll, since the view takes both at once.
void DebugLoadingView::ScrollTo(std::optional<float> horizontal, std::optional<float> vertical) {
    if (horizontal) _scroll.x = *horizontal;
    if (vertical) _scroll.y = *vertical;
    if (_scrollRect) _scrollRect->SetNormalizedPosition(_scroll);
}

Coroutine DebugLoadingView::Refresh() {
    while (true) {
        // The flag is lowered even while a filter is on. Nothing is lost by that, because clearing
        // the filter reads the page anew.
        if (std::exchange(_refreshText, false) && !_isFiltering) {
            _visibleData = CurrentDebugData();
            UpdateTextUI();
            ScrollTo(kLeftEdge, ScrollLockActive ? std::optional(kTopEdge) : std::nullopt);
        }
        if (_extraInfoText && !_extraInfo.empty()) {
            // Written on each pass, even without new lines, so that the seconds keep running.
            _extraInfoText->SetText(fmt::format("{} {:.2f}", _extraInfo, SecondsSince(_firstExtraInfoDate)));
        }
        co_yield Seconds{kRefreshSeconds};
    }
}

}  // namespace glitzway::presentation
