#pragma once
// Whether the program runs as a developer's tool (`--dev`). The keyboard test spawners and
// preview keys answer only then, so a player's keys never place test objects in a level.
struct DevMode {
    static inline bool enabled = false;
};
