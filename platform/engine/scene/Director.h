#pragma once

#include "engine/scene/Scene.h"

#include <optional>

namespace engine {

/// Steps the game and keeps the stack of scenes. Scene changes wait for the end of the frame. A null scene is passed
/// over, so that the player stays where they are when the next screen cannot be made.
class Director : public Service<Director> {
public:
    /// Shows the first scene, at once.
    void run(Scene* scene);
    /// Takes the place of the running scene, through a fade over black. The last replacement asked for wins, also
    /// over a change that is still fading in.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// Covers the running scene, which exits but keeps its actions until the pop.
    void pushScene(Scene* scene, float fadeSeconds = 0);
    /// Returns to the scene beneath, if there is one.
    void popScene();

    /// The top of the stack; during a fade, the incoming scene.
    Scene* getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool isFading() const { return fade_.has_value(); }
    /// The scene to draw: the outgoing one in the first half of a fade.
    Scene* getVisibleScene() const;
    /// How much black lies over the visible scene, from 0 to 1.
    float getDarkness() const;
    /// How long until `scene` is drawn: 0 while it is, the rest of the first half of the fade that brings it in, and
    /// infinity for a scene that is neither, or is only about to come.
    float getSecondsUntilVisible(const Scene* scene) const;

    /// Advances the game by one fixed step. Does nothing while the loop is stopped.
    void step();
    /// Stops or restarts the frame loop; stopping cancels a touch in progress.
    void setLoopRunning(bool running);
    bool isLoopRunning() const { return loopRunning_; }

    /// Asks the host to end the program.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Calls `listener` after every scene change, once the old scene's nodes are destroyed. Caches tidy up then.
    void onSceneChanged(std::function<void()> listener) { sceneChangeListeners_.push_back(std::move(listener)); }

    /// Exits and drops every scene.
    void clear();

private:
    enum class Kind { Replace, Push, Pop };
    struct Change {
        Kind kind;
        Ref<Scene> scene;
        Ticks fadeTime = 0;
    };
    struct Fade {
        Kind kind;
        Ref<Scene> outgoing;
        Ticks duration;
        Ticks elapsed = 0;
    };

    void request(Change change);
    void apply(const Change& change);
    void dropTopScene();
    void undoFade();
    void finishFade();
    void endFrame();

    std::vector<Ref<Scene>> stack_;
    std::optional<Change> pending_;
    std::optional<Fade> fade_;
    std::vector<std::function<void()>> sceneChangeListeners_;
    bool sceneChanged_ = false;
    bool loopRunning_ = true;
    bool quitting_ = false;
};

} // namespace engine
