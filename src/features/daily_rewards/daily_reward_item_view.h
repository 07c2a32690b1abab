#pragma once

#include "core/events/daily_reward_bonus.h"
#include "core/game.h"
#include "slots/animals/animal_on_base.h"

class Animator;
class Button;
class ParticleSystem;

// One cell of the calendar: its reward, and whether that is claimed, today's, still to come or for sale.
class DailyRewardItemView : public ViewBase<Game> {
public:
    explicit DailyRewardItemView(int rewardId) : RewardId(rewardId) {}

    // Works the reward out afresh and shows it.
    void Init();

    const int RewardId;

    Button* Control = nullptr;
    Image* Background = nullptr;
    GameObject* GlowGO = nullptr;
    GameObject* RewardIconGO = nullptr;
    Animator* RewardIconAnimator = nullptr;
    GameObject* IconsGO = nullptr;  // a row of the next six
    GameObject* HardGO = nullptr;
    GameObject* PackagesGO = nullptr;
    GameObject* TimeRewindGO = nullptr;
    GameObject* ResetGO = nullptr;
    GameObject* SoftGO = nullptr;
    GameObject* ProfitMultyplierGO = nullptr;
    AnimalOnBase Animal;
    Text* Value = nullptr;
    GameObject* StripGO = nullptr;
    TextLocalization* StripText = nullptr;
    GameObject* CheckBoxGO = nullptr;
    ParticleSystem* Sparkles = nullptr;

protected:
    void OnStart() override;

private:
    bool isCurrent() const;
    bool isFuture() const;
    bool isNewAnimal() const;

    void showGifts();
    void showAnimal();
    void setBgState();
    void onThisButtonPressed();
    void playClaim();

    DailyRewardBonus _bonus;
};

DailyRewardItemView& AddDailyRewardItem(GameObject& grid, int rewardId);
