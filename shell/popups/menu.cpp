#include "shell/popups/menu.h"

bool PWM_Menu::CanOpen(MenuType type, const Object_Manager& scene) {
    if (type == MenuLoft) return scene.SelectionTotal() > 1;
    if (type == MenuRebuild)
        return scene.Length(scene.CurrentID, DirU) > 1 || scene.Length(scene.CurrentID, DirV) > 1;
    return true;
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
    const auto start = [&](int pointer, int room) { return std::max(std::min(pointer - Inset, room), 0); };
    return {start(Wm.PointerX, W - width), start(Wm.PointerY, H - height), width, height};
}

void PWM_Menu::BuildMenu(int width, int height, std::string_view title, PTK_MenuCallback callback) {
    Menu = Place(AtPointer(width, height)).Add<PTK_Menu>({0, 0, width, height}, ControlGrey);
    Menu->Title = title;
    Menu->ItemCallback = callback;
}

Object_Manager& PWM_Menu::Close() {
    Access->Destroy = true;
    return Access->Wm.Scene;
}
