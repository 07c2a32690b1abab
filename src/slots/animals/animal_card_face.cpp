/*
 * Draws an animal's card: the picture, name, level and bonus, and on the full version the progress
 * to the next level. Two builders create the widgets, the full one by adding to the short one.
 * `Show` then fills what both have, and `ShowProgress` what only the full one has. The colours
 * come from the level, so the plates are painted anew each time.
 */
#include "slots/animals/animal_card_face.h"

#include "shell/kit/effects.h"
#include "shell/widgets/animated_progress_bar.h"
#include "slots/animals/animal_level.h"
#include "slots/animals/animal_on_base.h"
#include "slots/animals/animal_pictures.h"

namespace {

constexpr float WINDOW_HEIGHT = 286;

// Turns a depth below the card's top edge into a spot, so the rows can be given as positive
// numbers that grow downwards.
Spot fromCardTop(float depth, Vec2 size, std::string_view name) {
    return {{0, -depth}, size, name, Anchors::TOP};
}

void repaint(Image& plate, std::string_view html, float radius, float outline) {
    // A colour that cannot be parsed leaves the plate as it was.
    if (const auto color = Color::Parse(html)) plate.SetPicture(PlatePicture({*color, radius, outline}));
}

GameObject& addRarityMark(GameObject& window) {
    // Holds the twinkles and the crown together, so `Show` can switch both with one call.
    GameObject& mark = AddObject(window, {{}, {}, "Rarity"}).Stretched();
    AddTwinkles(mark, {{}, window.Size() * 0.8F});
    AddImage(mark, {{26, -20}, {88, 88}, {}, Anchors::TOP_LEFT}, "crown").Object().Rotation = 22;
    return mark;
}

void addLevelPill(AnimalCardFace& face) {
    face.LevelGO = &AddPill(face.Object(), fromCardTop(310, {176, 56}, "Level"), Palette::PANEL, 5).Object();
    face.LevelText =
        &AddLabel(*face.LevelGO, {{}, {150, 46}}, TextStyles::CAPTION.OneLine(), "11.4_Shop_Slots.Item.Lvl");
    // The number is asked from the face at each refresh, so the label needs no new text when the
    // level changes.
    face.LevelText->Fill("<AnimalLVL>", [&face] { return std::to_string(face.ShownLevel()); });
}

}  // namespace

void AnimalCardFace::Show(const AnimalsSettingsData& animal, const AnimalLevel& level, bool isUnmet) {
    // Level 0 and an unmet animal look the same: a tinted picture, the unknown name and no level
    // pill.
    const bool silhouette = isUnmet || level.Level == 0;
    // Stored before the level's text is refreshed below, since that text reads it back from the
    // face.
    _level = level.Level;
    // The leading colons are needed because the member of the same name hides the function.
    AnimalIcon->SetPicture(::AnimalIcon(animal.Id));
    AnimalIcon->Tint = AnimalTint(silhouette);
    NameText->SetKey(silhouette ? "AnimalCard.Unknown" : AnimalsSettingsData::NameKey(animal.Id));
    LevelText->Refresh();
    LevelGO->SetActive(!silhouette);
    RarityGO->SetActive(animal.IsRare());
    BonusPercent->SetAmount(level.NumPercentsBonus);
    // Without a bonus the whole row goes, so "+0%" is never shown.
    BonusPercentGO->SetActive(level.NumPercentsBonus > 0);
    repaint(*CardBG, level.BGColor, 38, 6);
    repaint(*IconBG, level.IconColor, 28, 5);
}

// Needs a face from `AddAnimalCardFace`, as the short one has no progress widgets. At the top
// level a fixed text replaces the count.
void AnimalCardFace::ShowProgress(const AnimalLevel& level) {
    SetProgressText(level.NumCards, level.NumCardsTillNextLevel);
    ProgressText->Object().SetActive(!level.IsMaxLevel);
    MaxProgressTextGO->SetActive(level.IsMaxLevel);
    // Jumps and does not glide, so a refreshed card shows its state at once.
    ProgressBar->JumpTo(level.Progress());
}

void AnimalCardFace::SetProgressText(int cards, int cardsNeeded) {
    // 3 cards of 10 read "3/10".
    ProgressText->SetText(std::to_string(cards) + "/" + std::to_string(cardsNeeded));
}

AnimalCardFace& AddShortAnimalCardFace(GameObject& parent, const Spot& spot) {
    const CardFrame frame = AddCard(parent, spot, Palette::UNAVAILABLE, WINDOW_HEIGHT);
    auto& face = frame.Card.Add<AnimalCardFace>();
    // The card and its window are plates themselves, and `Show` repaints these images in the
    // level's colours.
    face.CardBG = frame.Card.Get<Image>();
    face.IconBG = frame.Window.Get<Image>();

    AddImage(frame.Window, {{}, {280, 280}}, "glow", Palette::WHITE.WithAlpha(0.8F));
    face.AnimalIcon = &AddImage(frame.Window, {{0, 18}, {}, "AnimalIcon", Anchors::BOTTOM}, AnimalIcon(0));
    // The pivot is at the feet, so the animal breathes upwards and stays on the ground.
    MakeBreathe(face.AnimalIcon->Object().Pivoted(Anchors::BOTTOM));
    face.RarityGO = &addRarityMark(frame.Window);
    addLevelPill(face);
    face.NameText = &AddLabel(frame.Card, fromCardTop(368, {320, 50}, "Name"), TextStyles::FIGURE.Sized(38));

    const Amount bonus =
        AddAmount(frame.Card, fromCardTop(421, {300, 46}, "Bonus"), "coin", TextStyles::FIGURE.Sized(36));
    face.BonusPercentGO = &bonus.Row;
    face.BonusPercent = &bonus.Value.Between("+", "%");
    return face;
}

AnimalCardFace& AddAnimalCardFace(GameObject& parent, const Spot& spot) {
    constexpr TextStyle STYLE = TextStyles::FIGURE.Sized(30);
    AnimalCardFace& face = AddShortAnimalCardFace(parent, spot);
    Image& fill = AddProgressBar(face.Object(), fromCardTop(480, {296, 48}, "Progress"));
    // The texts go on the track and not on the fill, so they belong to the whole bar whatever the
    // progress.
    GameObject& track = *fill.Object().Parent();
    face.ProgressBar = &fill.Object().Add<AnimatedProgressBar>(fill);
    face.ProgressText = &AddText(track, {{}, {260, 42}, "ProgressText"}, STYLE);
    face.MaxProgressTextGO =
        &AddLabel(track, {{}, {260, 42}, "MaxProgressText"}, STYLE, "AnimalCard.Max").Object().Hidden();
    return face;
}
