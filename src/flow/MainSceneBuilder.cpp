/*
 * Assembles the main scene in one pass: small helpers each create an object, fill in its component
 * and, where another part needs it, return it for wiring. The call operator then joins the pieces
 * by reference. Its order matters, because later steps use what earlier ones made: the camera rig
 * yields the rotation the player controls take, the finished screens hold the orders panel that
 * hangs in the lobby, and the tap checker must exist before keyboard play is built on it. The game
 * manager comes near the end and receives the level manager, taps, win burst, lobby and both
 * environments.
 */
#include "flow/MainSceneBuilder.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "board/ClickChecker.h"
#include "board/GameplaySettings.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/DragRotate.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/CameraRigBuilder.h"
#include "flow/CelebrationParticles.h"
#include "flow/CollectableCoinBuilder.h"
#include "flow/GameBoardEvents.h"
#include "flow/GameManager.h"
#include "flow/GameSounds.h"
#include "flow/GameTutorialHost.h"
#include "flow/KeyboardPlayBuilder.h"
#include "flow/LevelLoader.h"
#include "flow/LevelManager.h"
#include "flow/LobbyBuilder.h"
#include "flow/LobbyController.h"
#include "flow/MainScreens.h"
#include "flow/PlayerControls.h"
#include "flow/SavingSystem.h"
#include "flow/ScreenLayers.h"
#include "flow/SoundManager.h"
#include "flow/UserInterfaceManager.h"
#include "flow/WoodenTable.h"
#include "framework/ScreenKit.h"
#include "mechanics/GlobalParticleController.h"
#include "mechanics/OrdersPanelBuilder.h"
#include "tutorial/TutorialCanvasBuilder.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepTaps.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::MeshBuilder;

constexpr glm::vec4 TABLE_FOOT{0.52f, 0.34f, 0.22f, 1.0f};
// Used twice, for the slab and for the foot's offset, so a change here moves the foot along with
// the table's underside.
constexpr float TABLE_THICKNESS = 0.45f;
constexpr float TABLE_BEVEL = 0.15f;
// The table is most of the screen wide: its outline needs more sides than a plate's.
constexpr int TABLE_SEGMENTS = 128;
constexpr float TABLE_FOOT_HEIGHT = 4.0f;
// The plates' undersides rest on the table top.
constexpr float TABLE_TOP = -0.1f;

// Writes to the render world's environment, which belongs to the engine and not to an object of
// this scene. Fields not assigned here keep the values they already have.
void SetUpLook(Engine& engine) {
    engine::RenderEnvironment& environment = engine.renderWorld().environment();
    environment.background.top = {0.99f, 0.90f, 0.80f};
    environment.background.bottom = {0.96f, 0.72f, 0.62f};
    environment.lighting.keyDirection = {-0.35f, -1.0f, -0.55f};
    environment.lighting.keyIntensity = 0.62f;
    environment.shadows.opacity = 0.42f;
}

void AddTable(Engine& engine) {
    GameObject& table = engine.CreateGameObject("Table");
    table.transform().SetPosition({0.0f, TABLE_TOP, 0.0f});
    WoodenTable::AddTo(engine, table,
                       {.radius = MainSceneBuilder::TABLE_RADIUS,
                        .thickness = TABLE_THICKNESS,
                        .bevel = TABLE_BEVEL,
                        .segments = TABLE_SEGMENTS});
    // The offset is in the table's own space and takes the cylinder as centred on its origin. With
    // thickness 0.45 and height 4 the centre lies at -0.45 - 2 = -2.45, so the foot runs from
    // -0.45, the slab's underside, down to -4.45. The table's position then lowers both by 0.1.
    engine::MeshRenderer::AddPart(
        engine, table, "Foot",
        MeshBuilder::Cylinder({.radius = 1.2f, .height = TABLE_FOOT_HEIGHT, .segments = 32})
            .Translate({0.0f, -TABLE_THICKNESS - TABLE_FOOT_HEIGHT * 0.5f, 0.0f})
            .BuildShared(),
        engine::Material::Create("Table foot", TABLE_FOOT, engine::MaterialKind::Lit, 0.15f));
}

GlobalParticleController& AddWinBurst(Engine& engine) {
    GameObject& holder = engine.CreateGameObject("GlobalParticleController");
    auto& controller = holder.AddComponent<GlobalParticleController>();
    GameObject& burst = engine.CreateGameObject("WinParticles", &holder);
    burst.transform().SetPosition({0.0f, 0.5f, 0.0f});
    controller.winParticles = burst.AddComponent<engine::ParticleSystem>(CelebrationParticles::WinBurst());
    // The burst waits switched off, and the controller keeps the reference through which it can be
    // reached. It is a child of the holder, so the holder itself has to stay active for the burst
    // to show.
    burst.SetActive(false);
    return controller;
}

// Music and effects get a source each, so the music's volume and loop do not touch the effects.
// The effects source is given no clip here; the single sounds are stored on the manager instead.
void AddSound(Engine& engine) {
    // The music lies under the game's sounds.
    constexpr float MUSIC_VOLUME = 0.7f;
    GameObject& object = engine.CreateGameObject("SoundManager");
    auto& sound = object.AddComponent<SoundManager>();
    auto& music = engine.CreateGameObject("Music", &object).AddComponent<engine::AudioSource>();
    music.clip = GameSounds::MusicLoop();
    music.loop = true;
    music.SetVolume(MUSIC_VOLUME);
    sound.musicSource = music;
    sound.effectsSource = engine.CreateGameObject("Effects", &object).AddComponent<engine::AudioSource>();
    sound.gameLaunchSound = GameSounds::LaunchJingle();
    sound.winSound = GameSounds::Win();
    sound.loseSound = GameSounds::Lose();
    sound.mergeSound = GameSounds::Merge();
    sound.cakeCompleteSound = GameSounds::CakeComplete();
}

Kestrel::LevelManager& AddLevelManager(Engine& engine, const MainSettings& settings) {
    GameObject& object = engine.CreateGameObject("LevelManager");
    auto& levels = object.AddComponent<Kestrel::LevelManager>();
    levels.levelLoader = object.AddComponent<LevelLoader>();
    levels.levelNames = settings.levelNames;
    // A level chosen for testing must also be in the list of names. It is appended only when
    // missing, and at the end, so the numbers of the other levels stay as they are: with A and B
    // listed, choosing C gives A, B, C, while choosing B leaves the list alone.
    if (settings.specificLevelName) {
        levels.isSpecificLevel = true;
        levels.specificLevelName = *settings.specificLevelName;
        if (std::find(levels.levelNames.begin(), levels.levelNames.end(), levels.specificLevelName) ==
            levels.levelNames.end()) {
            levels.levelNames.push_back(levels.specificLevelName);
        }
    }
    return levels;
}

// The tutorial manager, its seven controllers with their step objects, and the board's way to them.
void AddTutorials(Engine& engine, const MainSettings& settings) {
    // The manager's object also carries the step taps and is the parent passed to the canvas
    // builder, so the tutorial parts hang together under one object.
    auto& tutorials = engine.CreateGameObject("TutorialManager").AddComponent<TutorialManager>();
    tutorials.tutorialStatus = settings.tutorialStatus;
    tutorials.gameObject().AddComponent<TutorialStepTaps>();
    ScreenKit kit(engine);
    tutorials.tutorialControllers =
        TutorialCanvasBuilder::Build(kit, tutorials.gameObject(), ScreenLayers::TUTORIAL);
}

ClickChecker& AddClickChecker(Engine& engine) {
    auto& taps = engine.CreateGameObject("ClickChecker").AddComponent<ClickChecker>();
    taps.popSounds = GameSounds::Pops();
    // Taps are heard from the start of play on.
    taps.SetEnabled(false);
    return taps;
}

}  // namespace

// Takes shared ownership of settings that are read but not changed, so one builder can build the
// scene again on a later load. The main settings must not be null, since building dereferences
// them without a check.
MainSceneBuilder::MainSceneBuilder(std::shared_ptr<const MainSettings> settings,
                                   std::shared_ptr<const GameplaySettingsSO> gameplaySettings)
    : settings_(std::move(settings)), gameplaySettings_(std::move(gameplaySettings)) {}

void MainSceneBuilder::operator()(Engine& engine, engine::SceneHandle) const {
    SetUpLook(engine);
    AddTable(engine);
    GameObject& gameplaySet = engine.CreateGameObject("GameplayEnvironment");
    // The lobby's set is shown first; showing the play set hands the camera to play's set-up.
    gameplaySet.SetActive(false);
    // The rig is built with the play set already inactive. The rotation it returns is kept for the
    // player controls below.
    engine::DragRotate& rotation = CameraRigBuilder::Build(engine, gameplaySet);

    engine.CreateGameObject("GameplaySettings").AddComponent<GameplaySettings>().currentGameplaySettings =
        gameplaySettings_;
    engine.CreateGameObject("SavingSystem").AddComponent<SavingSystem>();
    engine.CreateGameObject("PlayerControls").AddComponent<PlayerControls>().cameraRotationControl = rotation;
    AddTutorials(engine, *settings_);
    AddSound(engine);

    auto& screens = engine.CreateGameObject("UserInterfaceManager")
                        .AddComponent<Kestrel::Pattern::UserInterfaceManager>();
    // Has to run before the lobby is wired: it fills in the manager's canvas references, and the
    // lobby's orders panel is read from them further down.
    MainScreens::Build(engine, screens, *settings_);

    // With a table radius of 7.4, the point passed to the lobby builder is (0, -0.1, -8.9): level
    // with the table top and 1.5 past the rim.
    auto& lobby = engine.CreateGameObject("LobbyController").AddComponent<LobbyController>();
    // The customer stops at the counter behind the far side of the table.
    GameObject& lobbySet = LobbyBuilder::Build(engine, lobby, {0.0f, TABLE_TOP, -TABLE_RADIUS - 1.5f});
    // Dereferences two references filled in earlier, the panel by the screens' build and the
    // spline follower by the lobby's. Moving this line above either one would leave it with
    // nothing to hang or nothing to hang it under.
    OrdersPanelBuilder::HangUnder(*screens.canvasOrdersLobby, lobby.splineFollower->gameObject());
    // A coin on the counter top, right of the middle, for the player to tap.
    CollectableCoinBuilder::Build(engine, lobbySet, {LobbyBuilder::COUNTER_WIDTH * 0.3f, 3.1f, -1.5f});

    auto& game = engine.CreateGameObject("GameManager").AddComponent<GameManager>();
    // The board tells the game what happens on it, and a tutorial asks it for the level, through the game
    // manager's object.
    game.gameObject().AddComponent<GameBoardEvents>();
    game.gameObject().AddComponent<GameTutorialHost>();
    game.levelManager = AddLevelManager(engine, *settings_);
    game.clickChecker = AddClickChecker(engine);
    // Reads the tap checker back through the game manager, so the assignment above must come
    // first.
    KeyboardPlayBuilder::Build(engine, *game.clickChecker);
    game.globalParticleController = AddWinBurst(engine);
    // The set returned by the lobby builder and the play set created inactive at the top go in as
    // a pair, so the game manager can reach both.
    game.lobbyEnvironment = lobbySet;
    game.gameplayEnvironment = gameplaySet;
    game.lobbyController = lobby;
}
