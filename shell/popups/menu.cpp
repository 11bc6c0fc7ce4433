/*
 * Decides whether a popup has anything to act on, builds the one asked for, and holds the placing
 * and closing that the popups share. CanOpen is static and needs only the scene, so it can be
 * asked before a popup exists; the constructor itself does not ask it. Callbacks such as
 * LoftMenuCallback go through Close, which marks the popup and hands over the scene to edit.
 */
#include "shell/popups/menu.h"

EditResult PWM_Menu::CanOpen(MenuType type, const Object_Manager& scene) {
    const int current = scene.CurrentID;
    switch (type) {
        case MenuExtrude: return scene.CanExtrude(current);
        // In vertex-edit mode this popup undoes an extrusion instead of deleting objects, so the
        // test differs.
        case MenuDelete: return scene.Mode(ModeEdit) ? scene.CanDeExtrude(current) : Done;
        case MenuClearScene: return scene.ObjNum() > 0 ? Done : Refuse("the scene is empty");
        case MenuNumerics:
            return scene.Mode(ModeEdit) && scene.CPSel(current) == 0 ? Refuse("no control point is selected")
                                                                     : Done;
        // Two are enough to open it, so that the user may still pick a third before lofting.
        case MenuLoft: return scene.SelectionTotal() > 1 ? Done : Object_Manager::TooFewSections;
        case MenuBlend: return scene.CanBlend();
        case MenuRebuild:
            return scene.Length(current, DirU) > 1 || scene.Length(current, DirV) > 1
                       ? Done
                       : Refuse("a rebuild needs a current object of more than one control point");
        default: return Done;
    }
}

PWM_Menu::PWM_Menu(PWM& wm, MenuType type) : WithAccess(wm), Kind(type) {
    switch (type) {
        case MenuQuit:
        case MenuExtrude:
        case MenuDelete:
        case MenuClearScene: BuildConfirmation(); break;
        case MenuMaterials: BuildMaterials(); break;
        case MenuNumerics: BuildNumerics(); break;
        case MenuLoft: BuildLoft(); break;
        case MenuBlend: BuildBlend(); break;
        case MenuRebuild: BuildRebuild(); break;
        case MenuRender: BuildRender(); break;
    }
}

Rect PWM_Menu::AtPointer(int width, int height) const {
    constexpr int Inset = 25;
    // With W 1100 and a width of 200, a pointer at 1000 starts the box at 900, not 975; a pointer
    // at 10 gives 0, not -15.
    const auto start = [&](int pointer, int room) { return std::max(std::min(pointer - Inset, room), 0); };
    return {start(Wm.PointerX, W - width), start(Wm.PointerY, H - height), width, height};
}

void PWM_Menu::BuildMenu(int width, int height, std::string_view title, PTK_MenuCallback callback) {
    Menu = Place(AtPointer(width, height)).Add<PTK_Menu>({0, 0, width, height}, ControlGrey);
    Menu->Title = title;
    Menu->ItemCallback = callback;
}

Object_Manager& PWM_Menu::Close() {
    // This is only a mark: LoftMenuCallback still reads its input through Access after the call.
    Access->Destroy = true;
    return Access->Wm.Scene;
}
