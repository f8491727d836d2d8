#pragma once

namespace vorkane {

// A uniform deviate from 2^-31 to 1 - 2^-23.
//
// `seed` is overwritten with the generator's state. The first call, and any call with a seed of 0
// or below, starts a stream: that of -seed for a seed from -2147483646 to -1, and that of 1 for
// every other seed. Stored control files rely on all positive seeds giving the same stream.
float unidev(int& seed);

// A standard normal deviate. They are made in pairs, so every second call draws nothing.
float normdev(int& seed);

}  // namespace vorkane
