#pragma once
// Long runs on the one thread let the program breathe: pending events run (painting,
// timers, queued calls), user input waits until the run is over, so that a click
// cannot start a second run inside the first.

namespace mv {

// Runs the events pending now, user input excepted.
void processpending();
// Runs events, user input excepted, for the time; then returns.
void pause(int milliseconds);
// Tests: a pause only runs what is pending, at once.
void setinstantpauses(bool instant);

} // namespace mv
