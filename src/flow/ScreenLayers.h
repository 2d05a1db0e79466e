#pragma once

// The drawing order of the main scene's canvases: a canvas of a higher order is drawn over, and reached by
// a finger before, those of lower orders.
struct ScreenLayers {
    // The lobby, in-play and result screens, one at a time.
    static constexpr int SCREEN = 0;
    // A tutorial's panels and finger, over the screens and the board.
    static constexpr int TUTORIAL = 5;
    // The coin counter, over the screens.
    static constexpr int OVERLAY = 10;
    // Pop-ups over whatever is shown.
    static constexpr int POPUP = 20;
    // The developer button and pop-up.
    static constexpr int DEVELOPER = 30;
    // A notice for the player (a save that failed), over everything they might be looking at.
    static constexpr int NOTICE = 40;
    // The house banner and the white space under it, over the game's screens.
    static constexpr int BANNER = 90;
    // The fade that hides a change of scenery lies over the game.
    static constexpr int FADE = 100;
    // A full-screen ad lies over everything, a change of scenery included.
    static constexpr int AD = 200;
};
