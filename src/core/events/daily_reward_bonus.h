#pragma once

struct AnimalsSettingsData;

// What one cell of the reward calendar pays, with its animal already chosen.
struct DailyRewardBonus {
    double HardCurrency = 0;
    float ResetMultyplier = 1;  // times the hearts held
    float SoftMultyplier = 1;   // times the coins held
    int Packages = 0;
    float TimeRewind = 0;  // hours
    int AnimalCards = 0;
    AnimalsSettingsData* AnimalData = nullptr;  // a row of the model, good until the tables are next applied
    bool AnimalOffer = false;
    float PermanentProfitMultiplier = 0;
    int GiftAnimalId = -1;
};
