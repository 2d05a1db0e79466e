#include "engine/platform/web/WebAudioDevice.h"

#include <emscripten.h>

#include <utility>

#include "engine/AudioMixer.h"
#include "engine/AudioTypes.h"
#include "engine/Log.h"

extern "C" {
// The page's audio callback: mixes `frames` into the device's buffer, interleaved stereo.
EMSCRIPTEN_KEEPALIVE void torte_web_audio_fill(engine::WebAudioDevice* device, int frames) {
    device->Fill(frames);
}
}

namespace engine {
namespace {

// Opens the sound output, suspended until the page is touched; 0 when the browser has no Web Audio.
EM_JS(int, OpenWebAudio, (void* device, int sampleRate, int bufferFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        return 0;
    }
    let context;
    try {
        context = new Context({sampleRate : sampleRate});
    } catch (error) {
        return 0;
    }
    const node = context.createScriptProcessor(bufferFrames, 0, 2);
    node.onaudioprocess = function(event) {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        const frames = left.length;
        Module["_torte_web_audio_fill"](device, frames);
        const mixed = HEAPF32.subarray(Module["torteAudio"].buffer >> 2,
                                       (Module["torteAudio"].buffer >> 2) + 2 * frames);
        for (let i = 0; i < frames; ++i) {
            left[i] = mixed[2 * i];
            right[i] = mixed[2 * i + 1];
        }
    };
    node.connect(context.destination);
    Module["torteAudio"] = {context : context, node : node, buffer : 0, paused : false};
    // Browsers let a page make sound only from inside a touch's handler.
    const start = function() {
        if (!Module["torteAudio"].paused) {
            context.resume();
        }
    };
    for (const name of["touchend", "mouseup", "keydown"]) {
        document.addEventListener(name, start, {capture : true});
    }
    return 1;
});
EM_JS(void, SetWebAudioBuffer, (float* buffer), { Module["torteAudio"].buffer = buffer; });
EM_JS(int, WebAudioRunning, (), { return Module["torteAudio"].context.state == "running" ? 1 : 0; });
EM_JS(void, PauseWebAudio, (int paused), {
    const audio = Module["torteAudio"];
    audio.paused = paused != 0;
    if (audio.paused) {
        audio.context.suspend();
    } else {
        audio.context.resume();
    }
});
EM_JS(void, CloseWebAudio, (), {
    const audio = Module["torteAudio"];
    audio.node.disconnect();
    audio.node.onaudioprocess = null;
    audio.context.close();
    delete Module["torteAudio"];
});

}  // namespace

WebAudioDevice::WebAudioDevice(std::shared_ptr<AudioMixer> mixer, Log& log)
    : mixer_(std::move(mixer)), silentPump_(mixer_), buffer_(2 * BUFFER_FRAMES) {
    opened_ = OpenWebAudio(this, MIXER_SAMPLE_RATE, BUFFER_FRAMES) != 0;
    if (!opened_) {
        log.Warning("Audio: the browser gives no Web Audio; the game plays without sound");
        return;
    }
    SetWebAudioBuffer(buffer_.data());
    log.Info("Audio: Web Audio, sounding from the first touch");
}

WebAudioDevice::~WebAudioDevice() {
    if (opened_) {
        CloseWebAudio();
    }
}

bool WebAudioDevice::available() const {
    return opened_ && WebAudioRunning() != 0;
}

void WebAudioDevice::Advance(double unscaledDeltaTime) {
    if (!paused_ && !available()) {
        silentPump_.Advance(unscaledDeltaTime);
    }
}

void WebAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    if (opened_) {
        PauseWebAudio(paused ? 1 : 0);
    }
}

void WebAudioDevice::Fill(int frames) {
    if (static_cast<std::size_t>(2 * frames) > buffer_.size()) {
        buffer_.resize(static_cast<std::size_t>(2 * frames));
        SetWebAudioBuffer(buffer_.data());
    }
    mixer_->Mix(buffer_.data(), frames);
}

}  // namespace engine
