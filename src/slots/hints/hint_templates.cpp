/*
 * Turns a table of designs into toast templates, one builder serving them all, and makes the
 * container they are placed in. A built toast stays hidden until SlotHintView::Show activates it.
 */
#include "slots/hints/hint_templates.h"

#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "slots/hints/slot_hint_container_view.h"
#include "slots/hints/slot_hint_view.h"

namespace {

struct ToastDesign {
    const char* Name;
    std::string_view Icon;
    Color Tint;
    float TextSize = 42;
    std::string_view MessageKey = {};
};

// Where the last field is left out, the text comes from SetMilestone or SetMessage once the toast
// is made.
constexpr ToastDesign TOASTS[] = {
    {"SlotHint", "paw", Palette::GO, 32},
    {"TaskHint", "tasks", Palette::GO, 32, "Toast.Task"},
    {"SoftCurrencyHint", "coins", Palette::COIN},
    {"ResetCurrencyHint", "hearts", Palette::HEART},
    {"HardCurrencyHint", "crystals", Palette::CRYSTAL},
    {"PackageHint", "package", Palette::PACKAGE},
    {"PermanentMultiplierHint", "infinity", Palette::COIN},
};

void buildToast(GameObject& root, const ToastDesign& design) {
    auto& view = root.Hidden().Add<SlotHintView>();
    GameObject& plate =
        AddPill(root, {{166, 0}, {300, 76}, "Toast"}, Palette::Pale(design.Tint, 0.62F), 5).Object();
    view.Icon = &AddImage(plate, {{26, 2}, {84, 84}, "Icon", Anchors::LEFT}, design.Icon);
    view.Message = &AddLabel(plate, {{27, 0}, {212, 68}, "Message"}, TextStyles::BODY.Sized(design.TextSize),
                             design.MessageKey);

    view.Motion = &root.Add<Animator>();
    // The clips move the plate, not the root: the container shifts the root from row to row, and
    // the two can overlap.
    view.Motion->Add("SlotHintShowUp")
        .Keys(plate, Channel::X, {{0, -320}, {0.35F, 0, Ease::OutBack}})
        .Keys(plate, Channel::Alpha, {{0, 0}, {0.12F, 1}})
        .Keys(view.Icon->Object(), Channel::Scale, {{0.2F, 1}, {0.38F, 1.35F}, {0.62F, 1}});
    // SlotHintView looks this clip up by name. It ends at 0.4 s, before the toast is destroyed at
    // 0.5 s.
    view.Motion->Add("SlotHintExit")
        .Keys(plate, Channel::X, {{0, 0}, {0.4F, -320, Ease::InBack}})
        .Keys(plate, Channel::Alpha, {{0.15F, 1}, {0.4F, 0}});
}

}  // namespace

void BuildSlotHints(GameView& view) {
    GameObject& container = AddObject(*view.OverlayGO, {{14, -172}, {}, "SlotHints", Anchors::TOP_LEFT});
    view.SlotHintContainer = &container.Add<SlotHintContainerView>();
}

void RegisterHintTemplates(Templates& templates) {
    // Capturing by reference holds because TOASTS lives as long as the program.
    for (const ToastDesign& design : TOASTS)
        templates.Register(design.Name, [&design](GameObject& root) { buildToast(root, design); });
}
