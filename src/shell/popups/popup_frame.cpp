/*
 * Builds the shared look of popups from a `PopupDesign`. `BuildPopupFrame` adds the panel and its
 * opening animation, lets `arrange` work out the places, then adds the parts that the design names
 * and stores pointers to them in the view. The other public functions help templates to add to a
 * panel.
 */
#include "shell/popups/popup_frame.h"

#include "shell/kit/effects.h"

namespace {

constexpr float MARGIN = 70;
constexpr float HEADROOM = 86;  // under the ribbon
constexpr Vec2 PICTURE_SIZE{480, 400};
constexpr Vec2 SUBMIT_SIZE{520, 132};
constexpr float FOOTROOM = 210;  // above the submit button

struct PartSpots {
    Spot Picture;
    Spot Message;
    Spot Submit;
};

// Places are relative to the panel's centre. For the default 1160 x 960 with a picture and a
// button, the text area runs from y = -270 to 394; the picture takes the top 400 and a gap of 10,
// which leaves the message -270 to -16, and the button sits at -358.
PartSpots arrange(const PopupDesign& design) {
    const Vec2 half = design.Size / 2;
    Rect text{{-half.X + MARGIN, -half.Y + (design.Submit.empty() ? MARGIN : FOOTROOM)},
              {half.X - MARGIN, half.Y - HEADROOM}};
    Vec2 picture{0, text.Max.Y - PICTURE_SIZE.Y / 2};
    if (design.Parts == PopupDesign::Arrangement::PictureLeft) {
        picture = {text.Min.X + PICTURE_SIZE.X / 2, 0};
        text.Min.X += PICTURE_SIZE.X + MARGIN / 2;
    } else if (!design.Picture.empty()) {
        text.Max.Y -= PICTURE_SIZE.Y + 10;
    }
    return {{picture, PICTURE_SIZE, "Picture"},
            {text.Centre(), text.Size(), "Message"},
            {{text.Centre().X, -half.Y + 122}, SUBMIT_SIZE, "Submit"}};
}

void addSubmit(PopUpView& view, const PopupDesign& design, const Spot& spot) {
    const TextButton button =
        AddButton(*view.Panel, spot, design.Submit, design.SubmitFace, design.SubmitIcon);
    // `TextButton` holds references, so these pointers outlive the local variable.
    view.Submit = &button.Control;
    view.SubmitText = &button.Label;
    view.SubmitIcon = &button.Icon;
}

}  // namespace

TextLocalization& AddTitleRibbon(GameObject& panel, std::string_view key) {
    GameObject& ribbon = AddImage(panel, {{0, -14}, {910, 195}, {}, Anchors::TOP}, "ribbon").Object();
    return AddLabel(ribbon, {{0, 26}, {660, 80}, "Title"}, TextStyles::TITLE, key);
}

void BuildPopupFrame(PopUpView& view, const PopupDesign& design) {
    GameObject& root = view.Object();
    GameObject& panel = AddImage(root, {{0, -30}, design.Size, "Panel"}, "panel").Object();
    panel.Add<PointerTarget>();
    view.Panel = &panel;
    view.Motion = &root.Add<Animator>();
    // `PopUpView::show` plays this animation by name.
    view.Motion->Add("ShowUp")
        .Keys(panel, Channel::Scale, {{0, 0.7F}, {0.3F, 1, Ease::OutBack}})
        .Keys(panel, Channel::Alpha, {{0, 0.3F}, {0.08F, 1}});

    const PartSpots spots = arrange(design);
    if (!design.Picture.empty()) {
        view.MessageImage = &AddImage(panel, spots.Picture, design.Picture);
        MakeFloat(view.MessageImage->Object(), 6);
    }
    if (!design.Title.empty()) view.Title = &AddTitleRibbon(panel, design.Title);
    if (!design.Message.empty())
        view.Message = &AddLabel(panel, spots.Message, TextStyles::BODY, design.Message);
    if (!design.Submit.empty()) addSubmit(view, design, spots.Submit);
    if (design.Closable) view.Close = &AddCloseButton(panel);
}

// Needs a view that has a message. In a `TALL_POPUP` the message then spans y = -150 to 40, and
// the figures sit around -245, above the button's top edge at -352.
GameObject& MakeRoomForFigures(PopUpView& view) {
    GameObject& message = view.Message->Object();
    message.At(0, -55).Sized(message.Size().X, 190);
    return AddObject(*view.Panel, {{0, -245}});
}

ValueText& AddCoinPlate(GameObject& parent, const Spot& spot, Color fill) {
    GameObject& plate = AddPlate(parent, spot, {fill, INSET_PLATE.Radius, 0}).Object();
    return AddAmount(plate, {{}, {spot.Size.X - 80, 96}}, "coin", TextStyles::FIGURE.Sized(64)).Value;
}
