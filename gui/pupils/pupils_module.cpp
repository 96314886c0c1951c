// The entry of the module vexorad-pupils, which the game loads after its first frame.
#include "gui/pupils/pupils_desk.h"

extern "C" Q_DECL_EXPORT void VexoradAttachPupils(TfRaetsel* window) {
    // The window owns the desk.
    new TPupilsDesk(*window);
}
