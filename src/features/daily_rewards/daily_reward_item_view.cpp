/*
 * Draws one calendar cell from the model and the reward resolved for its number. Init resolves the
 * reward, fills in either an animal or a row of gift icons, and ends in setBgState, which picks
 * plate, glow, tick and strip by comparing the cell with the current one. A press and the claim
 * intent both go through onThisButtonPressed, which broadcasts the reward and then redraws from
 * the model, so the claimed flag has to be set by the time the broadcast returns.
 */
#include "features/daily_rewards/daily_reward_item_view.h"

#include <algorithm>

#include "core/events/daily_rewards_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/button.h"
#include "features/daily_rewards/daily_reward_calendar.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "slots/animals/animal_level.h"

namespace {

constexpr float OFFER_ZOOM = 1.25F;
constexpr float CLAIMED_ALPHA = 0.6F;
// A float, so that std::max gets two arguments of one type and the zoom is not cut to a whole
// number.
constexpr float ICONS_SIDE_BY_SIDE = 2;

constexpr Plate DEFAULT_CELL{Palette::WHITE, 30, 5};
constexpr Plate CLAIMED_CELL{Palette::UNAVAILABLE, 30, 5};
constexpr Plate ENABLED_CELL{Palette::COIN, 30, 7};
constexpr Plate SPECIAL_CELL{Palette::PACKAGE, 30, 5};

// The animals at the end of the second and the third week are a surprise.
bool isMysteryCell(int cell) {
    // Cells count from 0, so these are the twelfth and the eighteenth.
    return cell == 11 || cell == 17;
}

}  // namespace

void DailyRewardItemView::OnStart() {
    Control->OnClick.Add(*this, &DailyRewardItemView::onThisButtonPressed);
    Listen(DailyRewardsEvents::NEW_DAILY_REWARD_AVAILABLE, &DailyRewardItemView::setBgState);
    Listen(DailyRewardsEvents::GENERATE_DAILY_REWARDS, &DailyRewardItemView::Init);
    Listen(GameEvents::MODEL_DATA_LOADED, &DailyRewardItemView::Init);
    // Each started cell hears the intent, so the test is needed: a future offer cell is
    // interactable too and would answer by opening its popup.
    Listen(DailyRewardsEvents::DAILY_REWARD_CLAIM_INTENT, [this] {
        if (isCurrent()) onThisButtonPressed();
    });
}

void DailyRewardItemView::Init() {
    _bonus = ResolveDailyReward(Model(), RewardId);
    IconsGO->SetActive(!_bonus.AnimalData);
    Animal.Root->SetActive(_bonus.AnimalData != nullptr);
    // Cleared first, because an animal on a base, or a reward without amounts, writes no text and
    // would leave the old one standing.
    Value->SetText({});
    _bonus.AnimalData ? showAnimal() : showGifts();
    Control->Object().Zoomed(_bonus.AnimalOffer ? OFFER_ZOOM : 1);
    setBgState();
}

bool DailyRewardItemView::isCurrent() const {
    return RewardId == Model().CurrentDailyReward;
}

bool DailyRewardItemView::isFuture() const {
    return RewardId > Model().CurrentDailyReward;
}

bool DailyRewardItemView::isNewAnimal() const {
    return _bonus.AnimalData && (_bonus.AnimalOffer || _bonus.GiftAnimalId != DailyRewardsAnimals::NONE);
}

// There is room for every icon, but only for the last figure.
void DailyRewardItemView::showGifts() {
    float icons = 0;
    // Each positive amount overwrites Value, so the order of the calls below decides which figure
    // stays.
    const auto show = [this, &icons](GameObject* icon, auto amount, const char* prefix, const char* suffix) {
        icon->SetActive(amount > 0);
        if (amount <= 0) return;
        Value->SetText(prefix + Decimal::General(amount) + suffix);
        ++icons;
    };
    show(HardGO, _bonus.HardCurrency, "", "");
    show(PackagesGO, static_cast<double>(_bonus.Packages), "", "");
    show(TimeRewindGO, _bonus.TimeRewind, "", "h");
    show(ResetGO, _bonus.ResetMultyplier, "+", "X");
    show(SoftGO, _bonus.SoftMultyplier, "+", "X");
    show(ProfitMultyplierGO, _bonus.PermanentProfitMultiplier, "", "X");
    // One or two icons keep full size, three shrink to 2/3 and six to 1/3. The lower bound also
    // prevents a division by zero when no icon shows.
    IconsGO->Zoomed(ICONS_SIDE_BY_SIDE / std::max(icons, ICONS_SIDE_BY_SIDE));
}

void DailyRewardItemView::showAnimal() {
    const AnimalsSettingsData& animal = *_bonus.AnimalData;
    const LevelLadder ladder = Model().GachaBonusSettings;
    const bool isSilhouette = isMysteryCell(RewardId) && animal.GetLevel(ladder) <= 0;
    const bool hasBase =
        isNewAnimal() || Model().DailyRewardTable[RewardId].GiftAnimalId != DailyRewardsAnimals::NONE;
    const int levelAfter =
        AnimalsSettingsData::GetLevel(ladder, animal.TotalCardsNumber() + _bonus.AnimalCards);

    Animal.SetAnimal(animal.Id, isSilhouette);
    Animal.SetBase(hasBase && !isSilhouette ? AnimalLevel::At(levelAfter, ladder).AnimalBaseId : "");
    // The base stands for the whole animal; without it the cell tells how many cards it adds.
    if (!hasBase) Value->SetText("+" + std::to_string(_bonus.AnimalCards));
}

void DailyRewardItemView::setBgState() {
    // A cell is claimable, claimed or future, and just one of these. With cell 4 current and
    // unclaimed, 0 to 3 are claimed, 4 is claimable and 5 onwards are future; once 4 is claimed it
    // joins the first group.
    const bool isClaimable = isCurrent() && !Model().IsCurrentDailyRewardClaimed;
    const bool isClaimed = !isClaimable && !isFuture();
    const bool isForSale = isFuture() && _bonus.AnimalOffer;
    const Plate& future = isForSale ? SPECIAL_CELL : DEFAULT_CELL;

    Background->SetPicture(PlatePicture(isClaimable ? ENABLED_CELL : isClaimed ? CLAIMED_CELL : future));
    Control->SetInteractable(isClaimable || isForSale);
    GlowGO->SetActive(isClaimable || isForSale);
    CheckBoxGO->SetActive(isClaimed);
    StripGO->SetActive(isNewAnimal() && !isClaimed);
    StripText->SetKey(isForSale ? "DailyRewards.Strip.Offer" : "DailyRewards.Strip.New");
    RewardIconGO->Alpha = isClaimed ? CLAIMED_ALPHA : 1;
    RewardIconAnimator->Play(isClaimable ? "Bounce" : "Rest");
    // A claim redraws through here and not through showAnimal, so a mystery animal that has just
    // become owned is drawn again here.
    if (_bonus.AnimalData && _bonus.AnimalData->GetLevel(Model().GachaBonusSettings) > 0)
        Animal.SetAnimal(_bonus.AnimalData->Id);
}

void DailyRewardItemView::onThisButtonPressed() {
    // The claim intent does not come from a press on Control, so its state is tested here; a cell
    // already drawn as claimed stops at this line.
    if (!Control->IsInteractable()) return;
    // A future cell gets this far only when it is for sale.
    if (isFuture()) return View().ShowDailyRewardsOfferPopup();

    PlaySoundEffect(Sounds::CARD_OPEN);
    Broadcast(DailyRewardsEvents::CLAIM_DAILY_REWARD, _bonus);
    setBgState();
    if (IsEnabled()) playClaim();  // unless an animal's popup has taken the calendar's place
}

void DailyRewardItemView::playClaim() {
    Sparkles->Play();
    CheckBoxGO->Scale = {1.3F, 1.3F};
    CheckBoxGO->Alpha = 0.6F;
    Tweener::Scale(*CheckBoxGO, 1, 0.2F).With(Ease::InBack);
    Tweener::Fade(*CheckBoxGO, 1, 0.2F);

    // setBgState has just dimmed the icon to 0.6. It is shown in full for the pulse, and the
    // closing setBgState dims it again.
    RewardIconGO->Alpha = 1;
    Tweener::Sequence(Object()).Append(Tweener::Scale(*RewardIconGO, 1.2F, 0.15F).PingPong()).Call([this] {
        setBgState();
    });
}
