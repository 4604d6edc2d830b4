#pragma once
// After a wait that held back the player's input (a sound played to its end, database work):
// what was held back has already been read from the display (a close of the window among it),
// and the event loop looks at it again only when something wakes it. Without this the window
// would close, or a key take effect, only at the next key press or mouse move.
void LookAtHeldBackInput();
