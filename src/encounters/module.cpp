#include "encounters/module.h"

#include "encounters/map/map_interactables.h"

namespace encounters {

void RegisterClasses() {}

void ResetStatics() {
    MapInteractables::ResetForNewSession();
}

}  // namespace encounters
