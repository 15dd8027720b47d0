/*
 * Forwards the game's ad calls to one network object and brings that network's news back as
 * events. A call goes straight down on the caller's thread, while news enters through Report on
 * whatever thread the network uses, waits in the queue, and is raised from there by format and
 * kind. Without a network the calls do nothing, and the queries answer Unknown, 0 or false.
 * Consent, test devices and the key only collect in the setup until Initialise passes it on, so
 * they have to be set before that call.
 */
#include "platform/services/ads.h"

Ads::Ads(std::unique_ptr<AdNetwork> network, MainThreadQueuePtr queue, Scene& stage, Clock& clock)
    : network(std::move(network)), queue(std::move(queue)), stage(stage), clock(clock) {
    // The parameter of the same name has been moved from and is null here, hence the explicit
    // member. All members are built by now, so the network may use the host at once.
    if (this->network) this->network->Attach(*this);
}

Ads::~Ads() = default;

void Ads::Initialise() {
    if (network) network->Initialise(setup);
}

ConsentGeography Ads::Geography() const { return network ? network->Geography() : ConsentGeography::Unknown; }

void Ads::CreateBanner(const std::string& unit, AdPosition position) {
    if (network) network->CreateBanner(unit, position);
}

void Ads::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    if (network) network->SetBannerExtraParameter(unit, key, value);
}

void Ads::SetBannerBackgroundColor(const std::string& unit, Color color) {
    if (network) network->SetBannerBackgroundColor(unit, color);
}

void Ads::SetBannerWidth(const std::string& unit, float width) {
    if (network) network->SetBannerWidth(unit, width);
}

void Ads::CreateMediumRectangle(const std::string& unit, AdPosition position) {
    if (network) network->CreateMediumRectangle(unit, position);
}

void Ads::ShowView(const std::string& unit) {
    if (network) network->ShowView(unit);
}

void Ads::HideView(const std::string& unit) {
    if (network) network->HideView(unit);
}

void Ads::MoveView(const std::string& unit, AdPosition position) {
    if (network) network->MoveView(unit, position);
}

float Ads::CoveredAlongBottom() const { return network ? network->CoveredAlongBottom() : 0; }

void Ads::Load(AdFormat format, const std::string& unit) {
    if (network) network->Load(format, unit);
}

bool Ads::IsReady(AdFormat format, const std::string& unit) const { return network && network->IsReady(format, unit); }

void Ads::Show(AdFormat format, const std::string& unit) {
    if (network) network->Show(format, unit);
}

void Ads::Update(float realSeconds) {
    if (network) network->Update(realSeconds);
}

void Ads::Report(AdNews news) {
    // The closure owns the news, so its strings outlast this call, but it holds a bare pointer to
    // this object, which must still exist when the queue runs.
    queue->Post([this, news = std::move(news)] { Raise(news); });
}

void Ads::ReportStarted() {
    queue->Post([this] { started.Raise(); });
}

Ads::Events& Ads::Of(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return banner;
        case AdFormat::MediumRectangle: return mediumRectangle;
        case AdFormat::Interstitial: return interstitial;
        case AdFormat::Rewarded: return rewarded;
        case AdFormat::AppOpen: return appOpen;
    }
    // Reached only by a value outside the enumeration.
    return banner;
}

// The kind decides which fields count: LoadFailed passes on the error but not the info, and a
// Rewarded ReceivedReward raises rewarded.receivedReward with unit, reward and info.
void Ads::Raise(const AdNews& news) {
    Events& events = Of(news.format);
    switch (news.what) {
        case AdHappening::Loaded: events.loaded.Raise(news.unit, news.info); break;
        case AdHappening::LoadFailed: events.loadFailed.Raise(news.unit, news.error); break;
        case AdHappening::DisplayFailed: events.displayFailed.Raise(news.unit, news.error, news.info); break;
        case AdHappening::Displayed: events.displayed.Raise(news.unit, news.info); break;
        case AdHappening::Clicked: events.clicked.Raise(news.unit, news.info); break;
        case AdHappening::RevenuePaid: events.revenuePaid.Raise(news.unit, news.info); break;
        case AdHappening::Hidden: events.hidden.Raise(news.unit, news.info); break;
        case AdHappening::ReceivedReward: events.receivedReward.Raise(news.unit, news.reward, news.info); break;
    }
}
