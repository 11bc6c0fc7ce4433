/*
 * Supplies what the window manager leaves to the program: the first scene, the default arrangement
 * of panes, the class behind each pane type and the way out. Init stores the screen size before it
 * calls DefaultLayout, which works out the place of its lower bar from ScreenH. DefaultLayout adds
 * the bars before the panes, because the panes name the bars' window IDs as their edges, and it
 * leaves the geometry to the end, when both exist.
 */
#include "shell/app/application.h"

#include <cstdio>
#include <cstdlib>

#include "shell/app/demo_scene.h"
#include "shell/panes/control_panel.h"
#include "shell/panes/file_manager.h"
#include "shell/panes/handle.h"
#include "shell/panes/main_panel.h"
#include "shell/panes/model_view_pane.h"
#include "shell/panes/scene_notes.h"
#include "shell/popups/menu.h"

Application::Application() : PWM(MakeDemoTracer()) {}

void Application::Init(int width, int height, const std::string& directory, const std::string& file) {
    ScreenW = width;
    ScreenH = height;
    WorkDir = directory;
    if (!file.empty()) {
        const FileResult loaded = FileIO::OpenFile(file, &Scene, &Materials, FileNative);
        // A failed load is reported and no more: the layout below is still made and the program
        // starts.
        if (!loaded)
            std::fprintf(stderr, "Can't load %s: %s\n", file.c_str(), loaded.Reason.c_str());
        else if (!loaded.Note.empty())
            std::fprintf(stderr, "%s: %s\n", file.c_str(), loaded.Note.c_str());
    }
    DefaultLayout();
}

void Application::DefaultLayout() {
    constexpr int UpperY = PWM_ControlPanel::StripHeight;
    constexpr double ShareAboveMainPanel = 0.7;
    const auto addBar = [&](int y) {
        Add<PWM_Handle>(y, ScreenLeft, ScreenRight, /*horizontal=*/true);
        return List.GetNewWindowID();
    };

    RemoveAllPanes();
    const int upper = addBar(UpperY);
    // In a window 540 high the bar goes to y = 378. In a very low one the second term wins, so
    // that this bar lies below the upper one and not over it.
    const int lower = addBar(std::max<int>(ShareAboveMainPanel * ScreenH, UpperY + PWM_Base::BarThickness));
    CreateNWindow(PaneControlPanel, {ScreenLeft, ScreenRight, ScreenTop, upper});
    CreateNWindow(PaneModelView, {ScreenLeft, ScreenRight, upper, lower});
    CreateNWindow(PaneMainPanel, {ScreenLeft, ScreenRight, lower, ScreenBottom});
    CalcWinGeom(false);
}

// PaneModelView has no case of its own: it takes the default, as does any type not listed.
PWM_Base& Application::CreateNWindow(PaneType type, const Attachments& edges) {
    switch (type) {
        case PaneMainPanel: return Add<PWM_MainPanel>(edges);
        case PaneControlPanel: return Add<PWM_ControlPanel>(edges);
        case PaneForLoading: return Add<PWM_FileManager>(edges, /*save=*/false);
        case PaneForSaving: return Add<PWM_FileManager>(edges, /*save=*/true);
        case PaneSceneNotes: return Add<PWM_SceneNotes>(edges);
        default: return Add<PWM_ModelView>(edges);
    }
}

void Application::CreateMenu(MenuType type) {
    // The order matters: while a popup is open, CanOpen isn't asked, so Say has no refusal to
    // report.
    if (!PopupOpen() && Say(PWM_Menu::CanOpen(type, Scene))) OpenPopup<PWM_Menu>(type);
}

void Application::Quit() {
    std::printf("Plexara quit\n");
    std::exit(EXIT_SUCCESS);
}
