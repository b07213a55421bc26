#pragma once

namespace save {

/// Forgets the last game, in memory and on the disk. A step that fails costs a warning and does not stop the others.
/// The cross-run flags stay.
void ClearForNewGame();

}  // namespace save
