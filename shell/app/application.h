// The window manager with Plexara's own panes, popups, layout and keys.
#pragma once

#include "shell/wm/window_manager.h"

class Application : public PWM {
public:
    Application();

    /// `directory` is absolute. `file`, unless it is empty, is loaded as a native scene.
    void Init(int width, int height, const std::string& directory, const std::string& file);

    void DefaultLayout() override;
    PWM_Base& CreateNWindow(PaneType type, const Attachments& edges) override;
    void CreateMenu(MenuType type) override;
    /// Ends the process at once, with nothing saved.
    void Quit() override;

private:
    bool GlobalKey(int x, int y, bool act) override;  // key_bindings.cpp
    void CloseSubstitutes();

    template <class Popup>
    void OpenPopup(const auto&... arguments) {
        VisibilityAll(false);
        Add<Popup>(arguments...);
    }
};
