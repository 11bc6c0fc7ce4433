// The popup that gives the current object a material, or a new one.
#include "platform/format.h"
#include "shell/popups/menu.h"

namespace {

// Tells the entry for a new material from those that carry a material's id.
constexpr int AddNew = -1;

}  // namespace

void PWM_Menu::BuildMaterials() {
    BuildMenu(175, 110, "Select Material", MaterialsMenuCallback);
    Menu->Scroll = true;
    Menu->Push("Add New", AddNew);
    int id = 0;
    for (bool more = Wm.Materials.GetHead(id); more; more = Wm.Materials.GetNext(id))
        Menu->Push(Wm.Materials.Name(id), id);
}

void PWM_Menu::MaterialsMenuCallback(int id) {
    MaterialList& materials = Access->Wm.Materials;
    if (id == AddNew) {
        // The menu was filled with the id of each material, so an id that is free in it is free in
        // the list.
        id = Access->Menu->GetFreeID();
        materials.Create(id, Format("Material.%d", id));
    }
    // Kept in the list as well, so the materials page shows the choice even with no current
    // object.
    materials.Current = id;
    Object_Manager& scene = Close();
    scene.MaterialID(scene.CurrentID, id);
}
