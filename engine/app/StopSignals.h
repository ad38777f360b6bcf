// SIGINT and SIGTERM as a request to end the main loop after the current frame.
#pragma once

namespace engine {

/// From now on SIGINT and SIGTERM only set the flag that StopRequested() reads.
void CatchStopSignals();
/// Whether SIGINT or SIGTERM arrived since CatchStopSignals().
bool StopRequested();

}  // namespace engine
