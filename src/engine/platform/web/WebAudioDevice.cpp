#include "engine/platform/web/WebAudioDevice.h"

#include <emscripten.h>

#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/base/Log.h"

extern "C" {
// The page's audio callback: mixes `frames` into the device's buffer, interleaved stereo.
EMSCRIPTEN_KEEPALIVE void torte_web_audio_fill(engine::WebAudioDevice* device, int frames) {
    device->Fill(frames);
}
}

namespace engine {
namespace {

// Readies the sound output; 0 when the browser has no Web Audio. Browsers let a page make sound only from
// inside a touch's handler, so the output itself is made in the first one: made earlier it would only wait,
// suspended, and making it is a good part of a cold start's first frame.
EM_JS(int, PrepareWebAudio, (void* device, int sampleRate, int bufferFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        return 0;
    }
    const audio = {context : null, node : null, buffer : 0, paused : false};
    const open = function() {
        try {
            audio.context = new Context({sampleRate : sampleRate});
        } catch (error) {
            console.warn("Audio: the browser gives no sound output (" + error +
                         "); the game plays without sound");
            audio.stop();
            return;
        }
        audio.node = audio.context.createScriptProcessor(bufferFrames, 0, 2);
        audio.node.onaudioprocess = function(event) {
            const left = event.outputBuffer.getChannelData(0);
            const right = event.outputBuffer.getChannelData(1);
            const frames = left.length;
            Module["_torte_web_audio_fill"](device, frames);
            const mixed = HEAPF32.subarray(audio.buffer >> 2, (audio.buffer >> 2) + 2 * frames);
            for (let i = 0; i < frames; ++i) {
                left[i] = mixed[2 * i];
                right[i] = mixed[2 * i + 1];
            }
        };
        audio.node.connect(audio.context.destination);
    };
    // Every touch starts the sound again, should the browser have suspended it (a call, another app's sound).
    audio.start = function() {
        if (audio.paused) {
            return;
        }
        if (!audio.context) {
            open();
        }
        if (audio.context) {
            audio.context.resume();
        }
    };
    const touches = [ "touchend", "mouseup", "keydown" ];
    audio.stop = function() {
        for (const name of touches) {
            document.removeEventListener(name, audio.start, {capture : true});
        }
    };
    for (const name of touches) {
        document.addEventListener(name, audio.start, {capture : true});
    }
    Module["torteAudio"] = audio;
    return 1;
});
EM_JS(void, SetWebAudioBuffer, (float* buffer), { Module["torteAudio"].buffer = buffer; });
EM_JS(int, WebAudioRunning, (), {
    const context = Module["torteAudio"].context;
    return context && context.state == "running" ? 1 : 0;
});
EM_JS(void, PauseWebAudio, (int paused), {
    const audio = Module["torteAudio"];
    audio.paused = paused != 0;
    if (!audio.context) {
        return;
    }
    if (audio.paused) {
        audio.context.suspend();
    } else {
        audio.context.resume();
    }
});
EM_JS(void, CloseWebAudio, (), {
    const audio = Module["torteAudio"];
    audio.stop();
    if (audio.context) {
        audio.node.disconnect();
        audio.node.onaudioprocess = null;
        audio.context.close();
    }
    delete Module["torteAudio"];
});

}  // namespace

WebAudioDevice::WebAudioDevice(std::shared_ptr<AudioMixer> mixer, Log& log)
    : mixer_(std::move(mixer)), silentPump_(mixer_), buffer_(2 * BUFFER_FRAMES) {
    hasWebAudio_ = PrepareWebAudio(this, MIXER_SAMPLE_RATE, BUFFER_FRAMES) != 0;
    if (!hasWebAudio_) {
        log.Warning("Audio: the browser gives no Web Audio; the game plays without sound");
        return;
    }
    SetWebAudioBuffer(buffer_.data());
    log.Info("Audio: Web Audio, sounding from the first touch");
}

WebAudioDevice::~WebAudioDevice() {
    if (hasWebAudio_) {
        CloseWebAudio();
    }
}

bool WebAudioDevice::available() const {
    return hasWebAudio_ && WebAudioRunning() != 0;
}

void WebAudioDevice::Advance(double unscaledDeltaTime) {
    if (!paused_ && !available()) {
        silentPump_.Advance(unscaledDeltaTime);
    }
}

void WebAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    if (hasWebAudio_) {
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
