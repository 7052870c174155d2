/*
 * Runs the frame step and the stack of scenes. Changes that scenes ask for wait in pending_, and
 * endFrame() applies at most one a step, after input, scheduler and afterStep() have run; run()
 * alone applies its change directly. During a fade the incoming scene is already on top of the
 * stack while fade_ holds the outgoing one, so apply() undoes a running fade before it makes the
 * next change.
 */
#include "engine/scene/Director.h"

#include <limits>

#include "engine/core/BackgroundLoader.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Director::run(Scene* scene)
{
    if (scene)
        apply({Kind::Replace, scene});
}

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    if (scene)
        request({Kind::Replace, scene, toTicks(fadeSeconds)});
}

void Director::pushScene(Scene* scene, float fadeSeconds)
{
    if (scene)
        request({Kind::Push, scene, toTicks(fadeSeconds)});
}

void Director::popScene()
{
    request({Kind::Pop});
}

void Director::request(Change change)
{
    const bool replacing = (pending_ && pending_->kind == Kind::Replace) || (fade_ && fade_->kind == Kind::Replace);
    // A push or pop comes from the scene that is on its way out, and has lost its meaning.
    if (!replacing || change.kind == Kind::Replace)
        pending_ = std::move(change);
}

Scene* Director::getVisibleScene() const
{
    // With a duration of 10, an elapsed time of 4 still shows the outgoing scene and 5 the
    // incoming one.
    return fade_ && fade_->elapsed * 2 < fade_->duration ? fade_->outgoing.get() : getRunningScene();
}

float Director::getSecondsUntilVisible(const Scene* scene) const
{
    if (!scene)
        return std::numeric_limits<float>::infinity();
    if (scene == getVisibleScene())
        return 0;
    if (fade_ && scene == getRunningScene())
        return static_cast<float>(fade_->duration / 2 - fade_->elapsed) / (kStepsPerSecond * kTicksPerStep);
    return std::numeric_limits<float>::infinity();
}

float Director::getDarkness() const
{
    if (!fade_)
        return 0;
    const float progress = static_cast<float>(fade_->elapsed) / static_cast<float>(fade_->duration);
    // Progress 0.25 gives 0.5, progress 0.5 gives full black, just as getVisibleScene() changes
    // over, and progress 1 gives 0 again.
    return 1 - std::abs(2 * progress - 1);
}

void Director::setLoopRunning(bool running)
{
    loopRunning_ = running;
    if (!running)
        Input::get().cancelTouch();
}

void Director::step()
{
    // Still empties the queue, so that input made while the loop is stopped does not arrive after
    // the restart.
    if (!loopRunning_)
        return Input::get().dispatch(nullptr);

    Clock::get().beginStep();
    BackgroundLoader::get().finishReady();
    Input::get().dispatch(fade_ ? nullptr : getRunningScene());
    Scheduler::get().advance();
    if (fade_)
        fade_->outgoing->afterStep();
    if (Scene* scene = getRunningScene())
        scene->afterStep();
    endFrame();
}

void Director::endFrame()
{
    if (fade_)
        fade_->elapsed += kTicksPerStep;
    // Emptied before apply(), whose hooks may request the next change; clearing it afterwards
    // would lose that request.
    if (const auto change = std::exchange(pending_, std::nullopt))
        apply(*change);
    else if (fade_ && fade_->elapsed >= fade_->duration)
        finishFade();

    Object::drainPool();
    if (std::exchange(sceneChanged_, false)) {
        for (const auto& listener : sceneChangeListeners_)
            listener();
        Object::drainPool();
    }
}

void Director::apply(const Change& change)
{
    if (change.kind == Kind::Pop && stack_.size() < 2)
        return;
    Input::get().cancelTouch();

    const bool wasFading = isFading();
    if (wasFading)
        undoFade();
    if (change.kind == Kind::Pop) {
        // If B was still fading in over A, undoFade() has already dropped B, and a second drop
        // would take A too.
        if (!wasFading)
            dropTopScene();
        stack_.back()->enterScene();
        return stack_.back()->finishEntering();
    }

    const Ref<Scene> outgoing = getRunningScene();
    if (outgoing && change.kind == Kind::Replace)
        stack_.pop_back();
    stack_.push_back(change.scene);
    fade_ = Fade{change.kind, outgoing, change.fadeTime};
    // A fade lasts beyond this call only with an outgoing scene and a time above 0: step()
    // dereferences the one and getDarkness() divides by the other.
    if (outgoing && change.fadeTime > 0)
        change.scene->enterScene();
    else
        finishFade();
}

void Director::dropTopScene()
{
    const Ref<Scene> scene = std::move(stack_.back());
    stack_.pop_back();
    // Stopping comes after the exit, so it also ends what the onExit() hooks started.
    scene->exitScene();
    scene->stopSubtree();
    sceneChanged_ = true;
}

void Director::undoFade()
{
    const Fade fade = *std::exchange(fade_, std::nullopt);
    dropTopScene();
    if (fade.kind == Kind::Replace)
        stack_.push_back(fade.outgoing);
}

void Director::finishFade()
{
    const Fade fade = *std::exchange(fade_, std::nullopt);
    if (fade.outgoing) {
        fade.outgoing->exitScene();
        if (fade.kind == Kind::Replace)
            fade.outgoing->stopSubtree();
    }
    stack_.back()->enterScene();
    stack_.back()->finishEntering();
    sceneChanged_ = true;
}

void Director::clear()
{
    // Puts a scene that was being replaced back on the stack, so that the loop exits it as well.
    if (fade_)
        undoFade();
    while (!stack_.empty())
        dropTopScene();
    pending_.reset();
    Object::drainPool();
}

} // namespace engine
