/*
 * Runs the doll wardrobe. Browsing sets `dollno` and calls `UpdateDollView`, which dresses the
 * model and has `DollCheck` set the buttons and price to match. A doll is open if she is number 0,
 * bought (a stored 1) or borrowed in `tempUnlocks`, which lasts until the screen is next enabled.
 * Choosing stores her number and loads gameplay; going back undoes the look of a doll merely
 * browsed.
 */
#include "frontend/selection_manager.h"

#include "frontend/loading.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "services/firebase_handler.h"

namespace {

std::string DollKey(int index) { return fmt::format("Doll{}", index); }

}  // namespace

bool IsDollOwned(const PreferenceStore& store, int doll) { return doll == 0 || store.GetInt(DollKey(doll)) == 1; }

void SelectionManager::OnEnable() {
    instance = this;
    // A fresh list ends earlier loans; a negative count would otherwise ask for a huge list.
    tempUnlocks.assign(std::max(totalDolls, 0), false);
    dollno = 0;
    UpdateDollView();
    DollCheck();
    cash->text = std::to_string(Store().GetInt("DollCoin"));
    ClickSource->volume = Store().GetFloat("Sound");
    MusicSource->volume = Store().GetFloat("Music");
    SendEvent("Plombix_Selection");
}

void SelectionManager::NextDoll() {
    // Wraps round: with 4 dolls, 3 leads to 0. `totalDolls` must not be 0.
    dollno = (dollno + 1) % totalDolls;
    UpdateDollView();
}

void SelectionManager::PreviousDoll() {
    // Adding `totalDolls` first keeps the remainder from going negative: from 0 with 4 dolls, 3 %
    // 4 = 3.
    dollno = (dollno + totalDolls - 1) % totalDolls;
    UpdateDollView();
}

void SelectionManager::ClickModel(int select) {
    dollno = select;
    UpdateDollView();
}

void SelectionManager::ShowLook(int doll) {
    const TexturePtr& look = DollTexture.at(doll);
    DollMaterial->mainTexture = look;
    DollMaterial->textures["_DetailAlbedoMap"] = look;
}

void SelectionManager::UpdateDollView() {
    ShowLook(dollno);
    for (int i = 0; i < std::ssize(Hover); ++i) Hover[i]->SetActive(i == dollno);
    Animator& animator = *DollModel->Get<Animator>();
    // A doll beyond the end of either list keeps what the animator had.
    if (dollno < std::ssize(dollAnimators)) animator.SetController(dollAnimators[dollno]);
    if (dollno < std::ssize(ani)) animator.Play(ani[dollno]);
    DollCheck();
}

int SelectionManager::StoredDoll(int index) const { return Store().GetInt(DollKey(index)); }

bool SelectionManager::IsDollUnlocked(int index) const {
    if (StoredDoll(index) == 1) return true;
    return tempUnlocks.at(index);
}

void SelectionManager::DollCheck() {
    const bool open = dollno == 0 || IsDollUnlocked(dollno);
    CarsBuy->SetActive(!open);
    Selectbtn->SetActive(open);
    WatchVideo->SetActive(!open);
    CashRequired->text = open ? "0" : std::to_string(prices.at(dollno));
}

void SelectionManager::BuyDoll() {
    const int price = prices.at(dollno);
    const int balance = Store().GetInt("DollCoin");
    if (balance < price) {
        LowCashText->SetActive(true);
        return;
    }
    // The price is widened before it is negated, since minus the lowest int does not fit an int.
    cash->text = "$ " + std::to_string(Store().AddInt("DollCoin", -static_cast<long long>(price)));
    Store().SetInt(DollKey(dollno), 1);
    DollCheck();
}

void SelectionManager::WatchUnlock() {
    // Only lent: nothing is stored, so `IsDollOwned` still says no.
    if (StoredDoll(dollno) == 0) tempUnlocks.at(dollno) = true;
    LoadingAds->SetActive(true);
    DollModel->SetActive(true);
    PurchaseParticle->SetActive(true);
    DollCheck();
}

void SelectionManager::DollSelect() {
    loadingParticle->SetActive(false);
    DollModel->SetActive(false);
    Store().SetInt("DollSelect", dollno);
    ::Loading& loading = *Loading->Get<::Loading>();
    loading.boolgameplay = true;
    Loading->SetActive(true);
    SendEvent("Plombix_Select_" + std::to_string(Store().GetInt("DollSelect")));
}

void SelectionManager::BackBt() {
    // The material still shows the doll last looked at, who may not be hers: leaving without choosing puts back
    // the doll she chose last, if she may still play her, or else the free one.
    const int chosen = Store().GetInt("DollSelect");
    // The stored number may not fit the lists: a 5 with 4 dolls falls back to 0 before an `at`
    // lookup can throw on it.
    const bool known = chosen >= 0 && chosen < std::min(totalDolls, static_cast<int>(std::ssize(DollTexture)));
    ShowLook(known && (chosen == 0 || IsDollUnlocked(chosen)) ? chosen : 0);
    DollModel->SetActive(false);
    Loading->Get<::Loading>()->boolmainmenu = true;
    Loading->SetActive(true);
    loadingParticle->SetActive(false);
}

void SelectionManager::DollEconomy(int addcoin) { cash->text = std::to_string(Store().AddInt("DollCoin", addcoin)); }
