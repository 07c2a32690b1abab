#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// Functions that build a piece of the object tree, by name.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    void Register(std::string name, Builder builder);
    std::vector<std::string> Names() const;

    // Builds a new child of `parent` that bears the template's name. An unknown name logs an error and
    // gives nothing.
    GameObject* Instantiate(std::string_view name, GameObject& parent) const;

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

// `Templates::Instantiate` of the running engine.
GameObject* Instantiate(std::string_view name, GameObject& parent);

// Runs `builder` on a new child of `parent`, whose components are enabled only once it is complete.
GameObject& Build(std::string name, GameObject& parent, const Templates::Builder& builder);
