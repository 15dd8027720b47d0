/*
 * Emits particles, ages them and turns them into sprites. Graphics calls Advance on the effects on
 * its roll: Begin puts an effect there, and it leaves once it has stopped and its last particle
 * has died. Advance creates particles through EmitOver and Emit, which store just their starting
 * values. CollectSprites later has Look compute each one's place and appearance from its age, so
 * nothing is moved step by step.
 */
#include "platform/graphics/particle_effect.h"

#include "platform/engine.h"

namespace {

constexpr std::size_t mostParticles = 1500;

// Spreads the colours evenly over 0..1. With three colours, a share of 0.75 gives place 1.5,
// halfway between the second and the third. At a share of 1 the min keeps the index on the last
// colour.
Color Sample(const std::vector<Color>& steps, float share) {
    if (steps.empty()) return Color::white;
    const float place = Clamp01(share) * static_cast<float>(steps.size() - 1);
    const auto step = static_cast<std::size_t>(place);
    return Lerp(steps[step], steps[std::min(step + 1, steps.size() - 1)], place - static_cast<float>(step));
}

/// The way gone and the velocity after `age` seconds under gravity and drag.
std::pair<Vec3, Vec3> Flight(Vec3 velocity, Vec3 gravity, float drag, float age) {
    // The drag formula below divides by drag, so zero needs the plain falling curve.
    if (drag <= 0) return {(velocity + gravity * (age / 2)) * age, velocity + gravity * age};
    // The velocity that drag and gravity settle at: gravity of -10 with drag 2 tends to -5. The
    // difference from it fades by the factor left.
    const Vec3 terminal = gravity / drag;
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

ParticleEffect::ParticleEffect(ParticleSettings settings) : settings(std::move(settings)) {}

void ParticleEffect::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void ParticleEffect::OnDisable() {
    playing = false;
    particles.clear();
    // Off the roll, Graphics no longer advances it; its particles are dropped at once, unlike with
    // Stop.
    GetEngine().GetGraphics().effects.Remove(*this);
}

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : GetObject().GetAllBelow<ParticleEffect>()) effect->Begin();
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : GetObject().GetAllBelow<ParticleEffect>()) effect->playing = false;
}

void ParticleEffect::Begin() {
    // An effect that was stopped but still has particles in the air may begin again, and those
    // particles stay.
    if (playing || !IsRunning()) return;
    Roll<ParticleEffect>& effects = GetEngine().GetGraphics().effects;
    effects.Add(*this);
    // Mixes the frame number with the size of the roll, so effects begun one after another in a
    // frame tend to get different seeds.
    random = Random(Time().Frame() << 16 ^ effects.Members().size());
    playing = justBegun = true;
    roundTime = owed = 0;
}

void ParticleEffect::Advance(float seconds) {
    // The origin is read at the first Advance rather than in Begin, so moving the object right
    // after Play leaves no trail of particles from its old place.
    if (std::exchange(justBegun, false)) {
        lastOrigin = GetObject().Position();
        // Lengthens this one pass by the longest lifetime, so the effect appears as if it had been
        // running already.
        if (settings.prewarm) seconds += settings.lifetime.max;
    }
    now += seconds;
    if (playing && seconds > 0) EmitOver(seconds);
    // Comes after emitting, so a particle whose lifetime is 0 is gone before Look would divide by
    // it.
    std::erase_if(particles, [this](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    if (!playing && particles.empty()) GetEngine().GetGraphics().effects.Remove(*this);
}

void ParticleEffect::EmitOver(float seconds) {
    const Vec3 origin = GetObject().Position();
    const float from = roundTime;
    roundTime += seconds;

    if (emitting) {
        for (const ParticleSettings::Burst& burst : settings.bursts) {
            // A looping burst that lies before this pass is tried in the next round. With a
            // duration of 2 and a pass from 1.9 to 2.1, a burst at 0 falls due at 2.0 and its
            // particles start 0.1 old. The pass includes its start but not its end, so a burst on
            // the border is not made twice.
            const float due = burst.time < from && settings.loop ? burst.time + settings.duration : burst.time;
            for (int i = 0; i < burst.count && due >= from && due < roundTime; ++i) Emit(origin, roundTime - due);
        }
        // Spread along the way that the object has come, so that a fast one leaves no gaps.
        owed += std::max(settings.rate, 0.0f) * seconds;
        for (; owed >= 1; owed -= 1) {
            // At a rate of 10 over 0.25 seconds, owed goes from 0 to 2.5. That makes particles
            // aged 0.15 and 0.05 and leaves 0.5 for the next pass. The first is placed 0.6 of the
            // way back to lastOrigin.
            const float age = (owed - 1) / std::max(settings.rate, 1 / seconds);
            Emit(Lerp(origin, lastOrigin, age / seconds), age);
        }
    }
    // Updated even while emitting is false, so that resuming does not spread particles over the
    // way covered in between.
    lastOrigin = origin;

    if (roundTime < settings.duration) return;
    // Without a loop the effect ends here, but it stays on the roll until its particles have died.
    playing = settings.loop;
    roundTime = settings.duration > 0 ? Repeat(roundTime, settings.duration) : 0;
}

void ParticleEffect::Emit(Vec3 origin, float age) {
    // At the limit new particles are dropped, not queued, and the old ones live on.
    if (particles.size() >= mostParticles) return;
    const Ray launch = PickLaunch();
    Particle particle{.start = launch.origin + settings.offset,
                      .velocity = launch.direction * Pick(settings.speed),
                      .birth = now - age,
                      .lifetime = Pick(settings.lifetime),
                      .size = Pick(settings.size),
                      .scale = 1,
                      .angle = Pick(settings.angle),
                      .spin = Pick(settings.spin),
                      .phase = random.Range(0, 360),
                      .color = settings.colors.empty() ? Color::white : random.Pick(settings.colors)};
    // World particles are fixed in place here and do not follow the object afterwards. Local ones
    // and those around the camera keep untransformed values, which CollectSprites places when
    // drawing.
    if (!settings.local && !settings.aroundCamera) {
        const Transform& world = GetObject().World();
        particle.scale = std::abs(world.scale.y);
        particle.start = origin + world.rotation * particle.start * particle.scale;
        particle.velocity = world.rotation * particle.velocity * particle.scale;
    }
    particles.push_back(particle);
}

Ray ParticleEffect::PickLaunch() {
    using enum ParticleSettings::Shape;
    const Vec2 inDisc = random.InsideUnitCircle();
    const Vec2 outward = Normalized(inDisc);
    // The same random point sets both place and tilt: a particle from the middle flies straight
    // along the direction, one from the rim leans by the full spread.
    const float tilt = glm::length(inDisc) * settings.spread;
    const Quat aim = FromToRotation(Axis::up, settings.direction);
    const Vec3 aimed = aim * Vec3(outward.x * Sin(tilt), Cos(tilt), outward.y * Sin(tilt));

    switch (settings.shape) {
        case Cone: return {aim * Vec3(inDisc.x, 0, inDisc.y) * settings.radius, aimed};
        case Sphere: {
            const Vec3 inBall = random.InsideUnitBall();
            return {inBall * settings.radius, Normalized(inBall)};
        }
        case Ring: {
            const Vec3 level{outward.x, 0, outward.y};
            // Here the tilt lifts the particle out of the ring's plane: 0 flies straight outward,
            // 90 along the direction.
            return {aim * level * settings.radius, aim * (level * Cos(tilt) + Axis::up * Sin(tilt))};
        }
        case Box: break;
    }
    // Subtracting 0.5 centres the box on the origin. The box itself is not turned by the
    // direction, only the flight is.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.boxSize, aimed};
}

ParticleSprite ParticleEffect::Look(const Particle& particle) const {
    const auto age = static_cast<float>(now - particle.birth);
    const float life = age / particle.lifetime;
    // Gravity is scaled like the start and velocity, so a larger effect keeps the same shape of
    // path.
    const auto [way, velocity] =
        Flight(particle.velocity, {0, -settings.gravity * particle.scale, 0}, settings.drag, age);

    ParticleSprite sprite{.position = particle.start + way,
                          .streak = velocity * settings.stretch,
                          .size = Vec2(particle.size * particle.scale * settings.sizeOverLife.Evaluate(life)),
                          .angle = particle.angle + particle.spin * age,
                          .color = particle.color * Sample(settings.colorOverLife, life)};
    if (settings.sway > 0) {
        const Vec3 drift{Sin(particle.phase + age * 170), 0, Cos(particle.phase * 3 + age * 130)};
        // Fades the sway in over the first half second, so that a particle does not jump away from
        // its starting point.
        sprite.position += drift * settings.sway * particle.scale * Clamp01(age * 2);
    }
    if (settings.orbit != 0) sprite.position = Yaw(settings.orbit * age) * sprite.position;
    // The width swings between 15% and 100%, like a flat piece turning over.
    if (settings.flip != 0) sprite.size.x *= Lerp(0.15f, 1, std::abs(Cos(particle.phase + settings.flip * age)));
    return sprite;
}

void ParticleEffect::CollectSprites(Vec3 eye, std::vector<ParticleSprite>& sprites) const {
    const Transform& world = GetObject().World();
    for (const Particle& particle : particles) {
        ParticleSprite& sprite = sprites.emplace_back(Look(particle));
        if (settings.aroundCamera) {
            const Vec3 corner = eye - settings.boxSize / 2.0f;
            // Wraps each particle into a box centred on the eye. With a box 10 wide and the eye at
            // x = 100, the corner is 95, and a particle at 3 shows at 95 + mod(-92, 10) = 103.
            sprite.position = corner + glm::mod(sprite.position - corner, settings.boxSize);
        } else if (settings.local) {
            sprite.position = world.Point(sprite.position);
            sprite.streak = world.rotation * (sprite.streak * world.scale);
            sprite.size *= std::abs(world.scale.y);
        }
    }
}
