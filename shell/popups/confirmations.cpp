// The popups with a question and one answer: quit, extrude, delete and clear the scene.
#include "shell/popups/menu.h"

void PWM_Menu::BuildConfirmation() {
    static constexpr struct {
        MenuType Kind;
        int Width;
        const char *Question, *Answer;
        PTK_MenuCallback Callback;
    } Confirmations[] = {
        {MenuQuit, 175, "Quit Plexara?", "Get Outta Here!", QuitMenuCallback},
        {MenuExtrude, 175, "Extrude?", "Make it so!", ExtrudeMenuCallback},
        {MenuDelete, 150, "Delete Object?", "Trashcan!", DeleteMenuCallback},
        {MenuClearScene, 175, "Clear Scene?", "Make it So!", ClearSceneMenuCallback},
    };
    for (const auto& confirmation : Confirmations) {
        if (confirmation.Kind != Kind) continue;
        BuildMenu(confirmation.Width, 50, confirmation.Question, confirmation.Callback);
        Menu->Push(confirmation.Answer, 0);
    }
}

void PWM_Menu::QuitMenuCallback(int) {
    Close();
    Access->Wm.Quit();
}

void PWM_Menu::ExtrudeMenuCallback(int) {
    Object_Manager& scene = Close();
    // The new line lies on the old one until it is pulled out, which the first motion begins.
    if (scene.Extrude(scene.CurrentID)) scene.Transform.Start(ModeGrab, /*pointer=*/std::nullopt);
}

void PWM_Menu::DeleteMenuCallback(int) {
    Object_Manager& scene = Close();
    if (scene.Mode(ModeEdit)) {
        scene.DeExtrude(scene.CurrentID);
    } else {
        scene.DeleteActive();
    }
}

void PWM_Menu::ClearSceneMenuCallback(int) { Close().Purge(); }
