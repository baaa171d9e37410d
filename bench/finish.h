#pragma once

namespace bench {

/// Waits until the GPU has finished every command given so far, in the current context.
void FinishPixels();

}  // namespace bench
