#pragma once

#include "engine/scene/Node.h"

#include <random>

namespace engine {

class SpriteFrame;
class Texture;
struct ParticleEffect;
struct Range;

/// Lets out the particles of a particle file from its position, starting when it enters the scene.
class ParticleSystem : public Node {
public:
    /// Null when the file or its picture cannot be had, which is logged.
    static ParticleSystem* create(const std::string& file) { return engine::create<ParticleSystem>(file); }
    bool init(const std::string& file);

    /// Lets out no more; the living particles die in their own time.
    void stop() { emitting_ = false; }
    /// Drops the living particles and begins afresh.
    void restart();
    void setRemoveWhenFinished(bool removes) { removesWhenFinished_ = removes; }

    /// Whether nothing more comes and the last particle has died.
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    /// The file that it was made from.
    const std::string& getFile() const { return file_; }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    struct Particle {
        Transform birthplace; // The emitter's transform to the world at that moment.
        Vec2 position;
        Vec2 velocity;
        float life;
        float rotation;
        float spin;
        float sway;
        float swayPhase;
        float sizeLuck;
        float colorLuck;
        float age = 0;
    };

    void advance(float seconds);
    void move(float seconds);
    void emit(int count);
    float luck();
    float pick(const Range& range);

    std::string file_;
    std::shared_ptr<const ParticleEffect> effect_;
    Ref<SpriteFrame> frame_;
    Ref<Texture> texture_; // Marks the pixels as in use.
    std::vector<Particle> particles_;
    std::minstd_rand generator_;
    Ticks elapsed_ = 0;
    float owed_ = 0; // The fraction of a particle that the rate has built up.
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace engine
