#pragma once
// How the device reaches the internet at the moment (ads and consent checks look at it).
namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

} // namespace engine
