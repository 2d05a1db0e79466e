// The test build's hook as the browser test calls it: window.torteTest, whose answers are the JSON texts
// of the exported torte_test_* functions (WebTestHook.cpp), parsed.
window.torteTest = {
    ready() { return typeof Module["_torte_test_state"] === "function" && Module["torteTestEngine"] !== undefined; },
    state() {
        Module["_torte_test_state"](Module["torteTestEngine"]);
        return JSON.parse(Module["torteTestAnswer"]);
    },
    plan() {
        Module["_torte_test_plan"]();
        return JSON.parse(Module["torteTestAnswer"]);
    },
    button(name) {
        const bytes = new TextEncoder().encode(name + "\0");
        const address = Module["_malloc"](bytes.length);
        HEAPU8.set(bytes, address);
        Module["_torte_test_button"](Module["torteTestEngine"], address);
        Module["_free"](address);
        return JSON.parse(Module["torteTestAnswer"]);
    },
    storage() { return Module["torteStorage"]; },
};
