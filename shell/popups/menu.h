// The ten small popups that ask before an edit or take its settings. Each has a file of its own, except the
// four that only ask (confirmations.cpp).
#pragma once

#include <chrono>
#include <vector>

#include "shell/popups/popup.h"

class PWM_Menu final : public WithAccess<PWM_Menu, PWM_Popup> {
public:
    const MenuType Kind;

    /// Why the popup would have nothing to act on, or Done.
    static EditResult CanOpen(MenuType type, const Object_Manager& scene);
    PWM_Menu(PWM& wm, MenuType type);

private:
    /// A box whose corner is just above and left of the pointer, as far as the screen has room for it.
    Rect AtPointer(int width, int height) const;
    /// A box that is filled by a menu.
    void BuildMenu(int width, int height, std::string_view title, PTK_MenuCallback callback);
    /// For a callback: marks the popup for closing, and gives the scene to edit.
    static Object_Manager& Close();

    void BuildConfirmation();
    static void QuitMenuCallback(int);
    static void ExtrudeMenuCallback(int);
    static void DeleteMenuCallback(int);
    static void ClearSceneMenuCallback(int);

    void BuildMaterials();
    static void MaterialsMenuCallback(int id);

    void BuildNumerics();
    static void NumericsCallback(PTK_CallbackReason);

    void BuildLoft();
    static void LoftMenuCallback(PTK_CallbackReason);

    void BuildBlend();
    static void BlendMenuCallback(PTK_CallbackReason);

    void BuildRebuild();
    static void RebuildMenuCallback(PTK_CallbackReason);

    void BuildRender();
    /// The idle step: one packet.
    static void RenderScene();
    static void RenderMenuCallback(PTK_CallbackReason);

    // The widgets that callbacks read. Each popup has only its own.
    PTK_Menu* Menu = nullptr;
    std::vector<PTK_TextInput*> Inputs;
    std::array<PTK_TextInput*, 3> Location{}, Rotation{}, Size{};  ///< By Axis.
    PTK_TextInput* Weight = nullptr;                               ///< Only in vertex-edit mode.
    PTK_Button* Twist = nullptr;
    std::array<PTK_Slider_Horz*, 2> Degrees{}, Counts{};  ///< By Direction; none for one with a single point.
    PTK_Group Spacing;
    std::array<PTK_Button*, 3> Spacings{};  ///< By Parameterisation.
    PTK_Label* Image = nullptr;

    bool RenderDone = false;
    std::chrono::steady_clock::time_point RenderStart;
};
