/*
 * Moves a camera to the virtual camera's own position and rotation, with an optional noise offset.
 * Enabling enters it in the stage's roster, from which `Stage::MoveCamera` picks the one to call
 * `Drive` on. The noise phase advances with each `Drive`, so calling it twice in a frame would
 * speed up the wobble.
 */
#include "engine/render/VirtualCamera.h"

#include <glm/gtc/noise.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Rect.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

/// The noise repeats after this many swings, which keeps the phase small and precise.
constexpr float kNoisePeriod = 256.0f;

/// Each axis follows its own line through the noise, off the lattice where the noise is always 0.
constexpr Vec2 kNoiseLines{0.37f, 17.61f};

} // namespace

void PerlinChannel::Describe(Fields<PerlinChannel>& fields) {
    fields.Add("amplitude", &PerlinChannel::amplitude);
    fields.Add("frequency", &PerlinChannel::frequency).AtLeast(0.0f);
    fields.Add("amplitudeGain", &PerlinChannel::amplitudeGain);
    fields.Add("frequencyGain", &PerlinChannel::frequencyGain);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("viewSize", &VirtualCamera::viewSize).Check(HasArea, "must be above 0");
    fields.Add("noise", &VirtualCamera::noise);
}

void VirtualCamera::Drive(Camera& camera, float deltaTime) {
    const Transform& own = GetTransform();
    camera.SetViewSize(viewSize);
    camera.GetTransform().SetRotation(own.Rotation());
    // Rotating the offset turns it into the view's plane; its zero z keeps it from moving along
    // the view direction.
    camera.GetTransform().SetPosition(own.Position() + own.Rotation() * Vec3(Wobble(deltaTime), 0.0f));
}

void VirtualCamera::OnEnable() {
    TheStage().virtualCameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    TheStage().virtualCameras.Remove(*this);
}

Vec2 VirtualCamera::Wobble(float deltaTime) {
    // The phase stands still meanwhile, so the wobble later resumes where it stopped.
    if (!noise || noise->amplitudeGain == 0.0f) {
        return Vec2(0.0f);
    }
    // At frequency 20 and gain 1, a step of 0.05 s adds 1. From 255.5 that wraps to 0.5, without a
    // jump because the noise has the same period.
    _noisePhase = std::fmod(_noisePhase + deltaTime * noise->frequency * noise->frequencyGain, kNoisePeriod);
    const auto along = [this](float line) { return glm::perlin(Vec2(_noisePhase, line), Vec2(kNoisePeriod)); };
    return Vec2(along(kNoiseLines.x), along(kNoiseLines.y)) * noise->amplitude * noise->amplitudeGain;
}

} // namespace engine
