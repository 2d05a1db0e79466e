// Plays the browser build in a headless Chromium emulating a phone, with touch events, the way a player
// does: loads the test page (build/web/test, with the test hook) from scripts/serve, waits for the lobby,
// stands still while the tab is hidden (and tells the ads' mediation SDK so), taps the start button, plays
// the first level to its win by tapping the layers and plates where the game shows them, reloads and finds
// the progress kept, then reloads offline and finds the game still there.
// The moves come from the game itself: the hook gives the fewest moves that win from the board as it
// stands and, where a tutorial allows only some taps, those are followed.
//
//   node browser-test.mjs --url http://127.0.0.1:PORT/test/ --chromium /usr/bin/chromium --out DIR
//
// Prints one line of JSON with the figures (start times, sizes are measured by scripts/webtest) and saves
// screenshots in DIR. Exit code 0 when every check passed, 1 when one failed.
import { chromium, devices } from "playwright-core";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const options = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, word, i, words) => (word.startsWith("--") ? [...pairs, [word.slice(2), words[i + 1]]] : pairs), []));
const url = options.url;
const out = options.out;
mkdirSync(out, { recursive: true });

// Seconds of game time the board must stay unchanged to count as at rest.
const REST_SECONDS = 0.8;
const LEVEL_TIMEOUT_MS = 180_000;
const STEP_TIMEOUT_MS = 30_000;

const figures = {};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function fail(message) {
    throw new Error(message);
}

async function waitFor(page, what, test, timeoutMs = STEP_TIMEOUT_MS) {
    const until = Date.now() + timeoutMs;
    for (;;) {
        const value = await test();
        if (value) {
            return value;
        }
        if (Date.now() > until) {
            const state = await page.evaluate(() => (window.torteTest && window.torteTest.ready() ? window.torteTest.state() : null)).catch(() => null);
            fail(`timed out waiting for ${what}; the game: ${JSON.stringify(state && { screen: state.screen, lifted: state.lifted, plates: state.plates })}`);
        }
        await sleep(50);
    }
}

const state = (page) => page.evaluate(() => window.torteTest.state());

async function canvasOrigin(page) {
    return page.evaluate(() => {
        const box = document.getElementById("canvas").getBoundingClientRect();
        return { x: box.left, y: box.top };
    });
}

async function tapAt(page, point, what) {
    if (!point) {
        fail(`${what} cannot be tapped`);
    }
    const origin = await canvasOrigin(page);
    await page.touchscreen.tap(origin.x + point[0], origin.y + point[1]);
}

async function tapButton(page, name) {
    const spot = await waitFor(page, `the button ${name}`, async () => {
        const found = await page.evaluate((button) => window.torteTest.button(button), name);
        return found.point ? found : null;
    });
    await tapAt(page, spot.point, name);
}

// The plates as they stand, without the points: what must stay the same for the board to be at rest.
const boardPicture = (snapshot) => JSON.stringify({ plates: snapshot.plates, lifted: snapshot.lifted, steps: snapshot.currentSteps });

async function waitForRest(page) {
    let last = null;
    let since = 0;
    return waitFor(page, "the board to come to rest", async () => {
        const snapshot = await state(page);
        if (snapshot.screen !== "gameplay") {
            return snapshot;
        }
        const picture = boardPicture(snapshot);
        if (picture !== last) {
            last = picture;
            since = snapshot.time;
            return null;
        }
        return snapshot.time - since >= REST_SECONDS ? snapshot : null;
    });
}

function layerPoint(snapshot, plate, order) {
    const layers = snapshot.board[plate] ? snapshot.board[plate].layers : [];
    const layer = layers.find((candidate) => candidate.order === order);
    return layer ? layer.point : null;
}

// The layer to lift: the plan's, unless the game lets a finger reach only others (a tutorial step).
function chooseLift(snapshot, move) {
    const planned = move && layerPoint(snapshot, move.plate, move.order);
    if (planned) {
        return { plate: move.plate, point: planned, followsPlan: true };
    }
    for (let plate = 0; plate < snapshot.board.length; ++plate) {
        const reachable = snapshot.board[plate].layers.filter((layer) => layer.point);
        if (reachable.length > 0) {
            return { plate, point: reachable[reachable.length - 1].point, followsPlan: false };
        }
    }
    return null;
}

// Where a finger puts the lifted layers down on a plate: the plate itself, or a layer on it (in a tutorial
// only some layers take taps, and the plates none).
function dropPoint(snapshot, plate) {
    const target = snapshot.board[plate];
    if (target.point) {
        return target.point;
    }
    const reachable = target.layers.filter((layer) => layer.point);
    return reachable.length > 0 ? reachable[reachable.length - 1].point : null;
}

function chooseDrop(snapshot, move, lift) {
    const planned = lift.followsPlan && dropPoint(snapshot, move.target);
    if (planned) {
        return { plate: move.target, point: planned };
    }
    const plate = snapshot.board.findIndex((candidate, index) => index !== lift.plate && dropPoint(snapshot, index));
    return plate >= 0 ? { plate, point: dropPoint(snapshot, plate) } : null;
}

async function playLevel(page) {
    const until = Date.now() + LEVEL_TIMEOUT_MS;
    const moves = [];
    for (;;) {
        if (Date.now() > until) {
            fail(`level not won in ${LEVEL_TIMEOUT_MS / 1000} s after ${moves.length} moves`);
        }
        const snapshot = await waitForRest(page);
        if (snapshot.screen !== "gameplay") {
            return { snapshot, moves };
        }
        const plan = await page.evaluate(() => window.torteTest.plan());
        const move = plan.moves && plan.moves.length > 0 ? plan.moves[0] : null;
        if (!plan.moves && plan.atRest === false) {
            await sleep(200);
            continue;
        }
        if (!move && !plan.moves) {
            fail(`no win left from the board: ${plan.problem}`);
        }
        if (!move) {
            // Won on the board, the win screen on its way.
            await sleep(200);
            continue;
        }
        const lift = chooseLift(snapshot, move);
        if (!lift) {
            await sleep(200);
            continue;
        }
        await tapAt(page, lift.point, `a layer of plate ${lift.plate}`);
        const lifted = await waitFor(page, "the lift", async () => {
            const now = await state(page);
            return now.lifted ? now : null;
        });
        const drop = chooseDrop(lifted, move, lift);
        if (!drop) {
            fail("no plate can be tapped to put the layers down");
        }
        await tapAt(page, drop.point, `plate ${drop.plate}`);
        moves.push({ plate: lift.plate, order: lifted.lifted.order, target: drop.plate, planned: lift.followsPlan });
    }
}

async function waitForLobby(page, started) {
    await waitFor(page, "the test hook", () => page.evaluate(() => !!(window.torteTest && window.torteTest.ready())), 60_000);
    const lobby = await waitFor(page, "the lobby", async () => {
        const snapshot = await state(page);
        return snapshot.lobbyUp && snapshot.screen === "menu" ? snapshot : null;
    }, 60_000);
    const interactive = await page.evaluate(() => performance.now());
    const firstFrame = await page.evaluate(() => (window.torteTiming ? window.torteTiming.firstFrame : null));
    return { lobby, interactiveMs: Math.round(interactive), firstFrameMs: firstFrame && Math.round(firstFrame), wallMs: Date.now() - started };
}

async function waitForStoredSave(page, storedBefore) {
    await waitFor(page, "the save to reach the browser's storage", () =>
        page.evaluate((before) => {
            const storage = window.torteTest.storage();
            return storage.stored > before && !storage.copying;
        }, storedBefore));
}

// The page as a hidden tab (another tab in front, the phone locked), then in front again.
async function setHidden(page, hidden) {
    await page.evaluate((value) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
}

// What the ads' mediation SDK heard of the application pausing and resuming, as the game logs it.
const pausesHeard = (consoleLines) =>
    consoleLines.filter((line) => line.includes("LocalMediation: application ")).map((line) => line.slice(line.indexOf("LocalMediation")));

// While the tab is hidden the game stands still, and it goes on from there, without a leap, when shown; the
// ads front hears both, and passes them on to the mediation SDK.
async function checkPausedWhileHidden(page, consoleLines) {
    const heardBefore = pausesHeard(consoleLines).length;
    await setHidden(page, true);
    const hiddenAt = (await state(page)).time;
    await sleep(1000);
    const stillAt = (await state(page)).time;
    await setHidden(page, false);
    await sleep(500);
    const shownAt = (await state(page)).time;
    if (stillAt !== hiddenAt) {
        fail(`the game ran on for ${stillAt - hiddenAt} s while hidden`);
    }
    if (!(shownAt > stillAt && shownAt - stillAt < 0.9)) {
        fail(`shown again, the game went from ${stillAt} s to ${shownAt} s in half a second`);
    }
    const heard = await waitFor(page, "the mediation SDK to hear the pause and the resume", async () => {
        const lines = pausesHeard(consoleLines).slice(heardBefore);
        return lines.length >= 2 ? lines : null;
    });
    const expected = ["LocalMediation: application paused", "LocalMediation: application resumed"];
    if (JSON.stringify(heard) !== JSON.stringify(expected)) {
        fail(`the mediation SDK heard ${JSON.stringify(heard)}, not ${JSON.stringify(expected)}`);
    }
}

async function run(browser) {
    const context = await browser.newContext({ ...devices["Pixel 7"] });
    const page = await context.newPage();
    const problems = [];
    const consoleLines = [];
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("console", (message) => {
        consoleLines.push(message.text());
        if (message.type() === "error") {
            problems.push(`console error: ${message.text()}`);
        }
    });

    let started = Date.now();
    await page.goto(url);
    const first = await waitForLobby(page, started);
    figures.firstVisit = { firstFrameMs: first.firstFrameMs, interactiveMs: first.interactiveMs };
    if (first.lobby.levelNumber !== 1) {
        fail(`a fresh player's lobby offers level ${first.lobby.levelNumber}, not 1`);
    }
    await page.screenshot({ path: join(out, "1-lobby.png") });

    await checkPausedWhileHidden(page, consoleLines);

    await tapButton(page, "StartRaceButton");
    await waitFor(page, "play to start", async () => (await state(page)).screen === "gameplay");
    await page.screenshot({ path: join(out, "2-gameplay.png") });

    const storedBefore = await page.evaluate(() => window.torteTest.storage().stored);
    const played = await playLevel(page);
    figures.level1 = { moves: played.moves.length, followedTutorial: played.moves.filter((move) => !move.planned).length };
    const won = await waitFor(page, "the win screen", async () => {
        const snapshot = await state(page);
        return snapshot.screen === "win" ? snapshot : null;
    });
    if (won.storedLevelNumber !== 2) {
        fail(`after the win the stored level is ${won.storedLevelNumber}, not 2`);
    }
    await page.screenshot({ path: join(out, "3-win.png") });
    await waitForStoredSave(page, storedBefore);

    started = Date.now();
    await page.reload();
    const again = await waitForLobby(page, started);
    figures.reload = { firstFrameMs: again.firstFrameMs, interactiveMs: again.interactiveMs };
    if (again.lobby.levelNumber !== 2 || again.lobby.storedLevelNumber !== 2) {
        fail(`after a reload the lobby offers level ${again.lobby.levelNumber} (stored ${again.lobby.storedLevelNumber}), not 2`);
    }
    await page.screenshot({ path: join(out, "4-reloaded.png") });

    // Offline: the service worker serves everything from what the first visit stored.
    await waitFor(page, "the service worker", () => page.evaluate(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)));
    await context.setOffline(true);
    started = Date.now();
    await page.reload();
    const offline = await waitForLobby(page, started);
    if (offline.lobby.levelNumber !== 2) {
        fail(`offline the lobby offers level ${offline.lobby.levelNumber}, not 2`);
    }
    figures.offline = { interactiveMs: offline.interactiveMs };
    await page.screenshot({ path: join(out, "5-offline.png") });
    await context.setOffline(false);

    if (problems.length > 0) {
        fail(problems.join("\n"));
    }
    await context.close();
}

// The exit code that tells scripts/webtest the browser itself cannot run here.
const CANNOT_RUN_A_BROWSER = 77;
let browser;
try {
    browser = await chromium.launch({
        executablePath: options.chromium,
        headless: true,
        // WebGL 2 from the software rasteriser: a CI machine has no GPU.
        args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--no-sandbox"],
    });
} catch (error) {
    console.log(`The browser does not start: ${error.message.split("\n")[0]}`);
    process.exit(CANNOT_RUN_A_BROWSER);
}
let exitCode = 0;
try {
    await run(browser);
    console.log(JSON.stringify({ passed: true, ...figures }));
} catch (error) {
    console.log(JSON.stringify({ passed: false, error: error.message, ...figures }));
    exitCode = 1;
} finally {
    await browser.close();
}
writeFileSync(join(out, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
process.exit(exitCode);
