#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class GameObject;

// The two roots that a scene's builder fills.
struct Scene {
    GameObject& World;
    GameObject& Canvas;
};

// The scenes by name. One is on stage; loading another builds it out of sight and swaps it in at the
// start of a frame. Objects under `Stage::Survivors` belong to no scene.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    // The progress of a load that is complete but for its activation.
    static constexpr float LOADED = 0.9F;

    void Register(std::string name, Builder builder);

    // The scene is on stage in the next frame.
    void Load(std::string name);

    // The scene is built in the next frame, and waits for `AllowActivation`.
    void LoadInBackground(std::string name);
    float Progress() const { return _loaded ? LOADED : 0; }
    void AllowActivation() { _held = false; }

    const std::string& CurrentName() const { return _currentName; }

    void Step();

private:
    void build();
    void activate();

    std::map<std::string, Builder> _builders;
    std::string _currentName;
    std::string _loadingName;
    std::optional<Scene> _current;
    std::optional<Scene> _loaded;
    bool _held = false;
};
