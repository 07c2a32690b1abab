#pragma once

#include <set>
#include <vector>

#include "sandbox/sheets/sheet_parts.h"
#include "sandbox/support/dialogs.h"

// The friends to invite: a tap on "Friend1", "Friend2" and so on ticks or unticks one, and "Confirm" can be
// pressed while anybody is ticked.
class FriendPicker : public Component {
public:
    static Sheet& Build(GameObject& root, const TextLookup& text, std::string_view message,
                        const std::vector<Dialogs::Friend>& friends);

    std::vector<std::string> PickedIds() const { return {_picked.begin(), _picked.end()}; }

private:
    void addTile(GameObject& tile, const Dialogs::Friend& person);
    void toggle(const std::string& id, Image& face, GameObject& tick);

    Button* _confirm = nullptr;
    std::set<std::string> _picked;
};
