#pragma once
namespace engine {

// The looks a sky material can have. None marks an ordinary surface material.
enum class SkyKind { None, Day, Cloudy, Dusk, Storm, Night };

} // namespace engine
