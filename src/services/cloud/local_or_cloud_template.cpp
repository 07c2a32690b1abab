/*
 * Builds the popup in which the player picks between two saves, and registers it under the name
 * "LocalOrCloudPopup". The builder creates the common popup frame, then adds one card for each
 * side, and each card hands back the widgets that the view fills in later. Both cards come from
 * the same function and differ only in their design record.
 */
#include "engine/scene/templates.h"
#include "services/cloud/local_or_cloud_popup_view.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"

namespace {

constexpr Vec2 SAVE_CARD_SIZE{620, 760};
// Distance of each card from the middle. With a width of 620 the left card runs from -650 to -30
// and the right one from 30 to 650, which leaves a gap of 60.
constexpr float SAVE_CARD_X = 340;
constexpr Spot SAVE_FIGURE{{44, 0}, {400, 64}};

struct SaveCardDesign {
    float X;
    std::string_view Name;
    std::string_view Heading;
    std::string_view Icon;
    Color Fill;
};

// Rows are counted from the top: 0, 1 and 2 lie at 50, -50 and -150, and a height of 86 leaves 14
// between them. The pill is returned so that the caller can put its figure inside it.
GameObject& AddSaveFigureRow(GameObject& card, int row, std::string_view name, std::string_view icon) {
    GameObject& pill =
        AddPill(card, {{0, 50 - 100.F * static_cast<float>(row)}, {540, 86}, name}, Palette::PANEL, 0)
            .Object();
    AddImage(pill, {{56, 0}, {72, 72}, {}, Anchors::LEFT}, icon);
    return pill;
}

LocalOrCloudPopupView::Side AddSaveCard(GameObject& panel, const SaveCardDesign& design) {
    GameObject& card =
        AddPlate(panel, {{design.X, -110}, SAVE_CARD_SIZE, design.Name}, {Palette::Pale(design.Fill), 44})
            .Object();
    MakeFloat(AddImage(card, {{0, 268}, {180, 180}}, design.Icon).Object(), 6);
    AddLabel(card, {{0, 142}, {560, 66}}, TextStyles::FIGURE, design.Heading);

    const TextStyle figure = TextStyles::FIGURE.Sized(44);
    // The level is a label with a text key, because the view adds its number to the localized
    // word; the other two figures are plain values that the view sets whole.
    return {
        .TxtTimePlayed = &AddValue(AddSaveFigureRow(card, 0, "TimePlayed", "clock"), SAVE_FIGURE, figure),
        .TxtLevel =
            &AddLabel(AddSaveFigureRow(card, 1, "Level", "star"), SAVE_FIGURE, figure, "Sync.Choice.Level"),
        .TxtUnits = &AddValue(AddSaveFigureRow(card, 2, "Animals", "paw"), SAVE_FIGURE, figure),
        .BtnChoose = &AddButton(card, {{0, -286}, {480, 128}, "Choose"}, "Sync.Choice.Button").Control,
    };
}

void BuildLocalOrCloudPopup(GameObject& root) {
    auto& view = BuildPopup<LocalOrCloudPopupView>(
        root, {.Title = "Sync.Choice.Title", .Message = "Sync.Choice.Text", .Size = {1440, TALL_POPUP.Y}});
    view.Message->Object().At(0, 355).Sized(1280, 130);
    view.Local =
        AddSaveCard(*view.Panel, {-SAVE_CARD_X, "Local", "Sync.Choice.Local", "phone", Palette::PACKAGE});
    view.Cloud =
        AddSaveCard(*view.Panel, {SAVE_CARD_X, "Cloud", "Sync.Choice.Cloud", "cloud", Palette::CRYSTAL});
}

}  // namespace

void RegisterCloudTemplates(Templates& templates) {
    templates.Register("LocalOrCloudPopup", BuildLocalOrCloudPopup);
}
