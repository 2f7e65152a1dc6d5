#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {
class ScrollView;
class Text;
}  // namespace glitzway::engine

namespace glitzway::presentation {

/// A developer's log of the loading phase: timestamped, coloured lines in up to eight pages of 101, the newest shown
/// unless an older one is picked, and a filter. Lines sent while there is no console are dropped. What it shows is
/// redrawn every half second.
class DebugLoadingView : public engine::Behaviour {
public:
    static constexpr int MAX_PAGES = 8;
    static constexpr float kRefreshSeconds = 0.5f;
    static constexpr engine::Color kWarning{1, 0.92f, 0.016f, 1};
    static constexpr engine::Color kError{1, 0, 0, 1};

    /// The last one made, or empty.
    static engine::Ref<DebugLoadingView> Instance();
    static void SetText(const std::string& text) { SetText(text, engine::kWhite); }
    static void SetText(const std::string& text, engine::Color color);
    static void SetWarning(const std::string& text) { SetText(text, kWarning); }
    static void SetError(const std::string& text) { SetText(text, kError); }
    static void SetExtraLoadingInfo(const std::string& text);
    static void Norvik_Logger_MessageLogged(std::string message, const std::string& stackTrace, engine::LogLevel type);
    static std::string GetDefaultParams() { return ""; }

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    void ResetDebug();
    void SetLoading() { ResetDebug(); }
    void LoadInitScene();
    void LoadSplashScene();
    void PageLeft();
    void PageRight();
    void ToggleLogPanel();
    void UpdateFilter(const std::string& filter);

    const std::string& CurrentDebugData() const;
    const std::string& visibleData() const { return _visibleData; }
    /// "2/3", as the paging label reads.
    std::string PageLabel() const;
    int pageCount() const { return static_cast<int>(_debugDataList.size()); }

    bool ScrollLockActive = false;
    bool ColorFilter = false;
    int maxLines = 100;

private:
    void AppendLine(const std::string& text, engine::Color color);
    void NewPage();
    void SetCurrentPage(int page);
    void UpdateTextUI();
    void SetPagingShown(bool shown);
    void ScrollTo(std::optional<float> horizontal, std::optional<float> vertical);
    engine::Coroutine Refresh();

    engine::Ref<engine::Text> _text, _currentPageText, _extraInfoText;
    engine::Ref<engine::GameObject> _debugPanel, _button, _pageLeft, _pageRight;
    engine::Ref<engine::ScrollView> _scrollRect;
    std::string _extraInfo;
    engine::DateTime _firstLogDate, _firstExtraInfoDate;
    bool _refreshText = false;
    bool _debugActive = false;
    std::deque<std::string> _debugDataList;
    int _lineCount = 0;
    int _currentPage = -1;
    bool _isFiltering = false;
    bool _isPaging = false;
    std::vector<std::string> _filteredArr;
    std::string _visibleData;
    engine::Vec2 _scroll{0, 1};
};

}  // namespace glitzway::presentation
