/*
 * Runs one particle effect as a node: the emitter's state and its living particles change once an
 * update and are drawn from what that left. After init has loaded the effect and its picture,
 * update calls advance, which first moves and removes old particles and then emits new ones, so a
 * newborn is drawn at age zero. elapsed_ being zero marks the first step, on which the burst and
 * the prewarming depend. Random draws come from the system's own generator, so their order decides
 * how it looks.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Service.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwaysPerSecond = 0.5f;

/// Every system looks different, and the same in every run.
struct Seeds : Service<Seeds> {
    // Default-seeded, so a system's seed depends on how many systems were set up before it.
    std::mt19937 generator;
};

/// Where "up" points after turning clockwise.
Vec2 headingOf(float degrees)
{
    return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
}

} // namespace

bool ParticleSystem::init(const std::string& file)
{
    file_ = file;
    effect_ = ParticleEffect::load(file);
    if (!effect_ || !(frame_ = SpriteFrame::create(effect_->picture)))
        return false;
    texture_ = frame_->getTexture();
    generator_.seed(Seeds::get().generator());

    const float longestLife = std::max({effect_->life.low, effect_->life.high, 0.f});
    // Room for the burst and for what the rate adds during the longest life, so that particles_
    // rarely grows while running. A rate of 20 and a life of 2 seconds keep about 40 alive; the
    // extra one covers the fraction in owed_.
    particles_.reserve(effect_->burst + static_cast<int>(std::max(effect_->rate, 0.f) * (longestLife + kStepSeconds)) +
                       1);
    restart();
    return true;
}

// The generator is not seeded anew, so a second run differs from the first. Updating must be
// turned on again because update turns it off at the end.
void ParticleSystem::restart()
{
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
    setUpdating(true);
}

void ParticleSystem::update(float seconds)
{
    // With a longest life of 3 seconds, this plays 3 seconds at once, so the first picture shows a
    // full cloud. The burst still comes once, as elapsed_ is zero only for the first advance.
    if (elapsed_ == 0 && effect_->prewarm) {
        while (elapsed_ < toTicks(effect_->life.high))
            advance(seconds);
    }
    advance(seconds);

    if (isFinished()) {
        setUpdating(false);
        if (removesWhenFinished_)
            removeFromParent();
    }
}

void ParticleSystem::advance(float seconds)
{
    move(seconds);
    if (emitting_) {
        owed_ += std::max(effect_->rate, 0.f) * seconds;
        // Only whole particles can be let out, and the rest waits in owed_. At 1.5 a step, the
        // first step emits 1 and keeps 0.5, the second has 2 and emits both.
        const float whole = std::floor(owed_);
        owed_ -= whole;
        emit(static_cast<int>(whole) + (elapsed_ == 0 ? effect_->burst : 0));
    }
    elapsed_ += toTicks(seconds);
    // Without a rate there is only the burst, so emission ends after the first step. An infinite
    // duration is kept away from toTicks and leaves the emitter running.
    if (effect_->rate <= 0 || (std::isfinite(effect_->duration) && elapsed_ >= toTicks(effect_->duration)))
        stop();
}

void ParticleSystem::move(float seconds)
{
    // The exponential makes drag independent of the step's length: two half steps keep the same
    // share of speed as a whole one. No drag keeps all of it.
    const float speedKept = std::exp(-effect_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + effect_->gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(int count)
{
    if (count == 0)
        return;
    const Transform toWorld = getTransformToWorld();
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = headingOf(pick(effect_->direction));
        // The area is centred on the emitter: a width of 100 gives places from -50 up to 50.
        const Vec2 inArea{effect_->area.x * (luck() - 0.5f), effect_->area.y * (luck() - 0.5f)};
        particles_.push_back({.birthplace = toWorld,
                              .position = inArea + heading * pick(effect_->radius),
                              .velocity = heading * pick(effect_->speed),
                              .life = std::max(pick(effect_->life), kStepSeconds),
                              .rotation = pick(effect_->rotation),
                              .spin = pick(effect_->spin),
                              .sway = pick(effect_->sway),
                              .swayPhase = luck() * kFullTurn,
                              .sizeLuck = luck(),
                              .colorLuck = luck()});
    }
}

float ParticleSystem::luck()
{
    return std::uniform_real_distribution<float>()(generator_);
}

float ParticleSystem::pick(const Range& range)
{
    return range.at(luck());
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    const Size picture = frame_->getSize();
    for (const Particle& particle : particles_) {
        // Stays below 1, since move drops a particle once its age reaches its life, and emit gives
        // no life shorter than a step, so this cannot divide by zero.
        const float age = particle.age / particle.life;
        const float width =
            effect_->size.empty() ? picture.width : ParticleEffect::valueAt(effect_->size, age, particle.sizeLuck);
        const float opacity = ParticleEffect::valueAt(effect_->opacity, age, particle.sizeLuck);
        Color color = effect_->colorAt(age, particle.colorLuck);
        color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0.f, 1.f) * kOpaque);

        const Vec2 up = headingOf(particle.rotation + particle.spin * particle.age);
        // The swing is added only for drawing and leaves the stored position alone. At half a sway
        // a second, a full swing takes two seconds.
        const float swing = particle.sway * std::sin(particle.swayPhase + particle.age * kSwaysPerSecond * kFullTurn);
        const Transform inEmitter{{up.y, -up.x}, up, particle.position + Vec2{swing, 0}};
        renderer.drawFrame(*frame_, Rect::around({}, picture * (width / picture.width)),
                           (effect_->follow ? toWorld : particle.birthplace) * inEmitter, tint * color,
                           effect_->additive ? Blend::Additive : Blend::Normal);
    }
}

} // namespace engine
