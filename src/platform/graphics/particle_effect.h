#pragma once

#include "platform/core/component.h"
#include "platform/graphics/particle_settings.h"
#include "platform/graphics/roll.h"

/// One particle as it looks at this moment.
struct ParticleSprite {
    Vec3 position;
    Vec3 streak;  // the stretch of its path that it is drawn along
    Vec2 size;
    float angle = 0;
    Color color;
};

/// Sparks, smoke, confetti and the like. The object's scale scales the whole effect.
/// A particle's path is worked out from its age when it is drawn, so an unseen effect costs next to nothing.
class ParticleEffect : public Component, public Enrolled {
public:
    explicit ParticleEffect(ParticleSettings settings = {});

    ParticleSettings settings;
    /// Particles a second.
    void SetEmissionRate(float rate) { settings.rate = rate; }
    float EmissionRate() const { return settings.rate; }
    /// False holds new particles back while the effect plays on.
    bool emitting = true;

    /// Starts a round, unless one is under way. This and `Stop` reach the effects on objects below as well.
    void Play();
    /// Makes no more particles; those in the air live on.
    void Stop();
    bool IsPlaying() const { return playing; }
    std::size_t ParticleCount() const { return particles.size(); }

    /// Appends the particles as seen from `eye`.
    void CollectSprites(Vec3 eye, std::vector<ParticleSprite>& sprites) const;

private:
    friend class Graphics;

    struct Particle {
        Vec3 start, velocity;
        double birth;
        float lifetime, size, scale, angle, spin, phase;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Emit(Vec3 origin, float age);
    Ray PickLaunch();
    float Pick(ParticleSettings::Range range) { return random.Range(range.min, range.max); }
    ParticleSprite Look(const Particle& particle) const;

    std::vector<Particle> particles;
    Random random{0};  // its own, so that effects never change the course of the game
    Vec3 lastOrigin;
    double now = 0;
    float roundTime = 0;
    float owed = 0;  // the fraction of a particle that the rate has built up
    bool playing = false, justBegun = false;
};
