/*
 * Acts as an ad network that draws its own ads and tells its host of loads, displays, clicks,
 * revenue and rewards. Update drives it in real seconds: first the start, then the pending loads,
 * then the full-screen ad on show. Attach must come first, since reports, art, scene and clock are
 * all reached through the host. Banners and medium rectangles stay in `views` and can be shown,
 * hidden or redrawn, while a full-screen ad goes from `loads` to `ready` to `showing` and is used
 * up by being shown.
 */
#include "backends/house/house_ads.h"

#include <map>
#include <optional>
#include <set>

#include "backends/house/house_ad_views.h"
#include "platform/core/clock.h"
#include "platform/core/scene.h"

namespace {

constexpr float bannerWidth = 860, bannerHeight = 140;  // for the standard width of 300
constexpr Vec2 mediumRectangleSize{480, 400};

const AdArt::Attraction plainAttraction{"Plombix", "Come and play in the toy town!", nullptr, Color::Hex(0xa8dcf8)};

std::string FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MediumRectangle: return "MREC";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    return "";
}

class HouseAds final : public AdNetwork {
public:
    explicit HouseAds(HouseAdsOptions options) : options(options) {}

    void Attach(AdHost& newHost) override { host = &newHost; }

    void Initialise(const Setup&) override {
        // A repeated call neither restarts a running wait nor starts the network again.
        if (!startIn && !started) startIn = options.startSeconds;
    }

    ConsentGeography Geography() const override { return options.geography; }

    void Update(float realSeconds) override {
        if (startIn && (*startIn -= realSeconds) <= 0) {
            // The wait is cleared and `started` set before the host is told, so a Load made from
            // within that report is accepted.
            startIn.reset();
            started = true;
            host->ReportStarted();
        }
        AdvanceLoads(realSeconds);
        if (showing) AdvanceShowing(realSeconds);
    }

    void CreateBanner(const std::string& unit, AdPosition position) override {
        Create(unit, AdFormat::Banner, position);
    }

    void CreateMediumRectangle(const std::string& unit, AdPosition position) override {
        Create(unit, AdFormat::MediumRectangle, position);
    }

    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}

    void SetBannerBackgroundColor(const std::string& unit, Color color) override {
        if (View* view = Find(unit)) view->background = color, Redraw(*view);
    }

    void SetBannerWidth(const std::string& unit, float width) override {
        // A width of 0 or less is ignored and the last one stays.
        if (View* view = Find(unit); view && width > 0) view->width = width, Redraw(*view);
    }

    void ShowView(const std::string& unit) override {
        View* view = Find(unit);
        if (!view) return;
        // Revenue counts once for each change from hidden to shown, so showing a visible view
        // again reports nothing. A view that is shown before it has loaded is reported by Loaded
        // instead.
        if (!view->shown && view->loaded) Report(view->format, AdHappening::RevenuePaid, unit);
        view->shown = true;
        Reveal(*view);
    }

    void HideView(const std::string& unit) override {
        if (View* view = Find(unit)) view->shown = false, Reveal(*view);
    }

    void MoveView(const std::string& unit, AdPosition position) override {
        if (View* view = Find(unit)) view->position = position, Redraw(*view);
    }

    // Takes the tallest view, not the sum, because they all stand on the same edge: a banner of
    // 140 beside a rectangle of 400 covers 400. Hidden and unloaded views count for nothing.
    float CoveredAlongBottom() const override {
        float covered = 0;
        for (const auto& [unit, view] : views) {
            const bool alongBottom = view.position == AdPosition::BottomLeft ||
                                     view.position == AdPosition::BottomCenter ||
                                     view.position == AdPosition::BottomRight;
            if (alongBottom && view.shown && view.loaded) covered = std::max(covered, SizeOf(view).y);
        }
        return covered;
    }

    void Load(AdFormat format, const std::string& unit) override {
        // This failure is reported within the call itself, whereas a load that is accepted reports
        // later, from Update.
        if (!started) return Report(format, AdHappening::LoadFailed, unit, {.code = -1, .message = "not started"});
        // A unit that is ready or on its way is left alone, and no second report follows for the
        // repeated request.
        if (IsReady(format, unit) || IsLoading(format, unit)) return;
        loads.push_back({format, unit, options.loadSeconds});
    }

    bool IsReady(AdFormat format, const std::string& unit) const override { return ready.contains({format, unit}); }

    void Show(AdFormat format, const std::string& unit) override {
        // Asked before the ad is taken from `ready`, so an ad refused here stays ready for a later
        // try.
        if (showing) return Fail(format, unit, "another ad is showing");
        // Erasing uses the ad up; the unit needs a new Load before it can show again.
        if (!ready.erase({format, unit})) return Fail(format, unit, "no ad is ready");
        Open(format, unit);
    }

private:
    struct View {
        std::string unit;
        AdFormat format;
        AdPosition position;
        float width = 300;
        Color background = Color::clear;
        bool loaded = false, shown = false;
        std::size_t attraction = 0;
        Ref<Object> object;
    };
    struct Loading {
        AdFormat format;
        std::string unit;
        float left;  // seconds
    };
    struct Showing {
        AdFormat format;
        std::string unit;
        float left;  // seconds of countdown
        // The pace of the game's clock that Close puts back.
        float heldScale;
        FullScreenView view;
    };

    // Indices wrap round, so index 5 among three attractions gives the third. A host without any
    // gets the plain one.
    const AdArt::Attraction& AttractionAt(std::size_t index) const {
        const auto& attractions = host->Art().attractions;
        return attractions.empty() ? plainAttraction : attractions[index % attractions.size()];
    }

    // Views and full-screen ads share this counter, so successive ads move on through the
    // attractions whatever their format.
    std::size_t NextAttraction() { return nextAttraction++; }

    // Made when the first ad is drawn, and made again if the reference has become empty.
    Object& Canvas() {
        if (!canvas) canvas = &MakeAdCanvas(host->Stage());
        return *canvas;
    }

    void Report(AdFormat format, AdHappening what, const std::string& unit, AdError error = {}, AdReward reward = {}) {
        host->Report({.format = format,
                      .what = what,
                      .unit = unit,
                      .info = {.adUnitIdentifier = unit, .format = FormatName(format), .networkName = "House"},
                      .error = std::move(error),
                      .reward = std::move(reward)});
    }

    void Fail(AdFormat format, const std::string& unit, std::string why) {
        Report(format, AdHappening::DisplayFailed, unit, {.code = -1, .message = std::move(why)});
    }

    // The pointer leads into the map and stays good while other units are added, as std::map
    // doesn't move its entries.
    View* Find(const std::string& unit) {
        const auto found = views.find(unit);
        return found == views.end() ? nullptr : &found->second;
    }

    // Creating a unit again replaces its view: width, background and visibility go back to their
    // defaults, so it has to be shown anew.
    void Create(const std::string& unit, AdFormat format, AdPosition position) {
        View& view = views[unit];
        if (view.object) view.object->Destroy();
        view = {.unit = unit, .format = format, .position = position, .attraction = NextAttraction()};
        loads.push_back({format, unit, options.loadSeconds});
    }

    Vec2 SizeOf(const View& view) const {
        if (view.format == AdFormat::MediumRectangle) return mediumRectangleSize;
        // A width of 320 gives about 917 canvas units; the height doesn't change.
        return {bannerWidth * view.width / 300, bannerHeight};
    }

    // Size, colour and place are fixed when a view is built, so each change builds it again.
    // Before the ad has loaded, changes are only stored, and Loaded draws with the latest ones.
    void Redraw(View& view) {
        if (!view.loaded) return;
        if (view.object) view.object->Destroy();
        Button& button =
            MakeViewAd(Canvas(), (view.format == AdFormat::Banner ? "BannerAd_" : "MediumAd_") + view.unit, view.format,
                       host->Art(), AttractionAt(view.attraction), view.background, SizeOf(view), view.position);
        // The handler holds copies of the unit and format, so it doesn't depend on an entry that
        // Create may overwrite.
        button.OnClick([this, unit = view.unit, format = view.format] { Report(format, AdHappening::Clicked, unit); });
        view.object = &button.GetObject();
        // A new view comes switched off, so its visibility has to be set again.
        Reveal(view);
    }

    void Reveal(View& view) {
        if (view.object) view.object->SetActive(view.shown && view.loaded);
    }

    bool IsLoading(AdFormat format, const std::string& unit) const {
        return std::ranges::any_of(loads,
                                   [&](const Loading& load) { return load.format == format && load.unit == unit; });
    }

    void AdvanceLoads(float realSeconds) {
        std::vector<Loading> done;
        // Finished loads are taken out first and reported afterwards, because a report may lead
        // the host to call Load, which adds to this very list. With 1.5 seconds to load and steps
        // of 0.5, the third step finishes.
        std::erase_if(loads, [&](Loading& load) {
            if ((load.left -= realSeconds) > 0) return false;
            done.push_back(load);
            return true;
        });
        for (const Loading& load : done) Loaded(load.format, load.unit);
    }

    void Loaded(AdFormat format, const std::string& unit) {
        // A unit with a view belongs to that view; any other becomes ready for Show.
        if (View* view = Find(unit)) {
            view->loaded = true;
            Redraw(*view);
            // Covers a view that was shown while still loading; ShowView covers the opposite
            // order.
            if (view->shown) Report(format, AdHappening::RevenuePaid, unit);
        } else {
            ready.insert({format, unit});
        }
        Report(format, AdHappening::Loaded, unit);
    }

    void Open(AdFormat format, const std::string& unit) {
        Clock& clock = host->GameClock();
        const float countdown =
            format == AdFormat::AppOpen ? options.appOpenCountdownSeconds : options.countdownSeconds;
        // Set before the reports below, so a Show called from one of them is refused. The clock's
        // scale is read here, before it is stopped.
        showing = Showing{.format = format,
                          .unit = unit,
                          .left = countdown,
                          .heldScale = clock.Scale(),
                          .view = MakeFullScreenAd(Canvas(), format, host->Art(), AttractionAt(NextAttraction()))};
        clock.SetScale(0);
        showing->view.card->OnClick([this, format, unit] { Report(format, AdHappening::Clicked, unit); });
        // Only leaves a mark. The next Update closes the ad, so the button isn't destroyed from
        // inside its own click.
        showing->view.close->OnClick([this] { closeRequested = true; });
        ShowCountdown();
        Report(format, AdHappening::Displayed, unit);
        Report(format, AdHappening::RevenuePaid, unit);
    }

    void ShowCountdown() {
        const bool over = showing->left <= 0;
        if (showing->view.countdown) {
            // Rounded up: 4.2 seconds left reads 5, and 1 stays until the time has run out.
            showing->view.countdown->text = fmt::format("{}", static_cast<int>(std::ceil(showing->left)));
            // The parent is the tile behind the number, so both vanish as the close button takes
            // their place.
            showing->view.countdown->GetObject().Parent()->SetActive(!over);
        }
        if (showing->view.close) showing->view.close->GetObject().SetActive(over);
    }

    /// The game may set its clock going meanwhile; it goes on at that pace once the ad has closed.
    void AdvanceShowing(float realSeconds) {
        Clock& clock = host->GameClock();
        // If the game sets its clock to 1 during the ad, 1 is kept for the close and the clock is
        // stopped again.
        if (clock.Scale() != 0) showing->heldScale = clock.Scale();
        clock.SetScale(0);
        showing->left -= realSeconds;
        ShowCountdown();
        // An ad whose objects have gone is closed too; otherwise the clock would stay stopped and
        // no Hidden would follow.
        if (closeRequested || !showing->view.root) Close();
    }

    /// The game's clock goes on as it was before the ad, and then the game hears of the close.
    void Close() {
        closeRequested = false;
        // `showing` is emptied and the clock restored before any report, so the host can show the
        // next ad from within one, and that ad then holds the right pace.
        const Showing shown = *std::exchange(showing, std::nullopt);
        if (shown.view.root) shown.view.root->Destroy();
        host->GameClock().SetScale(shown.heldScale);
        // Pays only if the countdown ran out: an ad whose objects vanish with 3 seconds left gives
        // no reward. The reward comes before Hidden.
        if (shown.format == AdFormat::Rewarded && shown.left <= 0)
            Report(shown.format, AdHappening::ReceivedReward, shown.unit, {}, {.label = "coins", .amount = 1});
        Report(shown.format, AdHappening::Hidden, shown.unit);
    }

    const HouseAdsOptions options;
    // Not owned, and null until Attach.
    AdHost* host = nullptr;
    // Holds a value only between Initialise and the start.
    std::optional<float> startIn;
    bool started = false;
    Ref<Object> canvas;
    std::map<std::string, View> views;
    std::vector<Loading> loads;
    std::set<std::pair<AdFormat, std::string>> ready;
    std::optional<Showing> showing;
    bool closeRequested = false;
    std::size_t nextAttraction = 0;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeHouseAds(HouseAdsOptions options) { return std::make_unique<HouseAds>(options); }
