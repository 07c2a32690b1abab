/*
 * Keeps builders by name and runs them on fresh children. `Instantiate` looks a name up and leaves
 * the work to `Build`, which can also be called directly with a builder that was not registered.
 */
#include "engine/scene/templates.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "platform/system/log.h"

void Templates::Register(std::string name, Builder builder) {
    // A name registered again gets the new builder.
    _builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    names.reserve(_builders.size());
    for (const auto& [name, builder] : _builders) names.push_back(name);
    return names;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject& parent) const {
    const auto found = _builders.find(name);
    if (found != _builders.end()) return &Build(found->first, parent, found->second);
    Log::Error("There is no template \"{}\".", name);
    return nullptr;
}

GameObject* Instantiate(std::string_view name, GameObject& parent) {
    return Engine::Get().Templates().Instantiate(name, parent);
}

GameObject& Build(std::string name, GameObject& parent, const Templates::Builder& builder) {
    GameObject& root = parent.AddChild(std::move(name));
    // Set before `builder` adds the first component and lifted after the last.
    root.setUnfinished(true);
    builder(root);
    root.setUnfinished(false);
    return root;
}
