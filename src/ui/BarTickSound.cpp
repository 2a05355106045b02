/*
 * Plays a sound on each TenthPassed signal of a BouncingFiller while the option is on. Awake finds
 * the audio source and the bar, which Start then subscribes to.
 */
#include "ui/BarTickSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/BouncingFiller.h"
#include "ui/PlayerOptions.h"

namespace vekt {

void BarTickSound::Awake() {
    audsrc = GetComponent<AudioSource>();
    if (!filler) filler = GetComponent<BouncingFiller>();
}

void BarTickSound::Start() {
    on = PlayerOptions::BarTick();
    // Keeps the flag in step with the option, so a change takes effect at the next tenth without
    // subscribing again.
    PlayerOptions::Changed().AddListener(*this, [this] { on = PlayerOptions::BarTick(); });
    BouncingFiller* bar = filler.Get();
    if (!bar) return;
    bar->TenthPassed.AddListener(*this, [this] {
        if (!on) return;
        ++ticksPlayed;
        if (AudioSource* source = audsrc.Get(); source && tickSound) source->PlayOneShot(tickSound, volume);
    });
}

VEKT_COMPONENT(BarTickSound) {
    t.Field("filler", &BarTickSound::filler)
        .Field("tickSound", &BarTickSound::tickSound)
        .Field("volume", &BarTickSound::volume);
}

}  // namespace vekt
