/*
 * Builds the board in code: for every slot a world half and a canvas half at the same board
 * position, tied together by the SlotView on the canvas half. Each half gets four hidden looks,
 * which the helpers fill and SlotView later switches on and off. The templates registered at the
 * end are instantiated by name when a slot learns which animal it shows.
 */
#include "slots/board/slot_templates.h"
#include "slots/animals/animal_pictures.h"

#include <string>

#include "core/model/game_rules.h"
#include "engine/scene/camera.h"
#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"
#include "slots/board/inactive_slot_view.h"
#include "slots/board/slot_feedback_view.h"
#include "slots/board/slot_view.h"
#include "slots/board/slots_ui_view.h"
#include "slots/board/unlocked_slot_base_view.h"
#include "slots/edit/edit_templates.h"
#include "slots/effects/effect_templates.h"
#include "slots/ingame/ingame_templates.h"

namespace {

// From the top of the animal's head to the figures under its base.
constexpr Vec2 TOUCH_AREA_CENTRE{0, 65};
// Around the centre at 65 this reaches from -110 to 240 in height. The price tag, 66 high around
// -72, ends at -105 and so still lies inside the area that takes the press.
constexpr Vec2 TOUCH_AREA_SIZE{280, 350};

SlotView::Looks addLooks(GameObject& half) {
    return {.Active = &half.AddChild("Active").Hidden(),
            .Locked = &half.AddChild("Locked").Hidden(),
            .Unlocked = &half.AddChild("Unlocked").Hidden(),
            .Edit = &half.AddChild("Edit").Hidden()};
}

// Serves both the locked and the unlocked look. The view is returned so that the unlocked one can
// add the base that makes it react to presses.
InactiveSlotView& addPriceTag(GameObject& overlay, int slotId, Color fill, Color ink) {
    GameObject& tag = AddPill(overlay, {{0, -72}, {240, 66}, "ActivationCost"}, fill, 5).Object();
    auto& view = overlay.Add<InactiveSlotView>(slotId);
    view.ActivationCost =
        &AddAmount(tag, {{}, {212, 46}}, "coin", TextStyles::FIGURE.Sized(38).Colored(ink)).Value;
    return view;
}

void buildLockedLook(const SlotView& slot) {
    AddSlotBase(*slot.Ingame.Locked).Object().Alpha = 0.5F;
    AddImage(*slot.Overlay.Locked, {{0, 42}, {96, 96}, "Lock"}, "lock");
    addPriceTag(*slot.Overlay.Locked, slot.Id, Palette::UNAVAILABLE, Palette::SOFT_INK);
}

void buildUnlockedLook(const SlotView& slot) {
    GameObject& world = *slot.Ingame.Unlocked;
    AddRays(world, {{0, 80}, {340, 340}}, Palette::WHITE);
    AddSlotBase(world);

    GameObject& overlay = *slot.Overlay.Unlocked;
    GameObject& plus = AddImage(overlay, {{0, 72}, {120, 120}, "Activate"}, "round_green").Object();
    AddImage(plus, {{0, 4}, {78, 78}}, "plus");
    MakeFloat(plus, 16, 1.3F);
    AddTwinkles(overlay, {{0, 80}, {220, 160}});
    PopIn(overlay.Add<Animator>().Add("ShowUp"), plus);
    // TouchArea is dereferenced here, so the collider must exist before this look is built. The
    // base view keeps a reference to it, not a copy.
    addPriceTag(overlay, slot.Id, Palette::PANEL, Palette::INK).SlotBase =
        &world.Add<UnlockedSlotBaseView>(*slot.TouchArea);
}

void buildSlot(GameView& view, int id) {
    const std::string number = std::to_string(id);
    GameObject& world = view.SlotsGO->AddChild("SlotIngame_" + number).At(Board::SLOTS[id]);
    GameObject& overlay = view.SlotsUIGO->AddChild("SlotOverlay_" + number).At(Board::SLOTS[id]);

    auto& slot = overlay.Add<SlotView>(id);
    slot.IngameGO = &world;
    slot.Ingame = addLooks(world);
    slot.Overlay = addLooks(overlay);
    // One collider serves the whole slot and sits on the world half itself, outside the four
    // looks, so switching looks doesn't hide it.
    slot.TouchArea =
        &AddObject(world, {TOUCH_AREA_CENTRE, TOUCH_AREA_SIZE, "Slot_" + number}).Add<Collider>();

    slot.IngameActiveView = &BuildActiveSlotIngame(*slot.Ingame.Active, id);
    slot.ActiveView = &BuildActiveSlotOverlay(*slot.Overlay.Active, id);
    buildLockedLook(slot);
    buildUnlockedLook(slot);
    AddImage(*slot.Ingame.Edit, {{0, 40}, {560, 560}}, "glow", Palette::WHITE.WithAlpha(0.8F));
    slot.EditView = &BuildEditPanel(*slot.Overlay.Edit, id);
    // The position in this list is the slot id, and SlotFeedbackView looks slots up by it.
    view.SlotsView.push_back(&slot);
}

}  // namespace

void BuildSlots(GameView& view) {
    view.Object().Add<SlotFeedbackView>();
    view.SlotsUIGO->Add<SlotsUIView>();
    // Edit mode adds its veil to SlotsGO, so running it before the loop places the veil ahead of
    // the slots' world halves among the children.
    BuildEditMode(view);
    for (int id = 0; id < GameRules::NumSlots; ++id) buildSlot(view, id);
    BuildSwipeTrails(view);
    BuildCollectPools(view);
}

void RegisterSlotTemplates(Templates& templates) {
    // The id is captured by value because the builders run long after the loop variable is gone.
    // EditSlotView::Init composes the same names, for instance "edit_mode_unit_icon_3" for animal
    // 3.
    for (int id = 0; id < DrawnAnimalCount(); ++id) {
        const std::string number = std::to_string(id);
        templates.Register("unit_prefab_" + number, [id](GameObject& root) { BuildAnimal(root, id); });
        templates.Register("edit_mode_unit_icon_" + number,
                           [id](GameObject& root) { BuildEditIcon(root, id); });
    }
}
