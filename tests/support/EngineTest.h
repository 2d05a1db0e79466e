/*
 * Gives each test its own engine on the headless platform, with a runner to step it and its log
 * captured.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/platform/null/HeadlessRunner.h"

namespace engine::testing {

// A fresh engine per test, stepped headless, with its log captured.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : runner(engine) {
        HeadlessPlatform::Install(engine);
        engine.log().AddSink(logged);
    }
    // Members are destroyed in reverse order, logged before engine, so the sink is taken out here
    // while both still exist.
    ~EngineTest() override { engine.log().RemoveSink(logged); }

    GameObject& Create(std::string name = "Object", GameObject* parent = nullptr) {
        return engine.CreateGameObject(std::move(name), parent);
    }

    Engine engine;
    HeadlessRunner runner;
    CapturingLogSink logged;
};

}  // namespace engine::testing
