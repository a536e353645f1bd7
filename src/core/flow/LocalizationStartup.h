#pragma once

namespace quelvar {

// Loads the game's terms into the localisation library unless it has them already.
void InitializeLocalization();

} // namespace quelvar
