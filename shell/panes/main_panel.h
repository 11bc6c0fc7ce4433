// The panel at the bottom of the window: five pages of tools, of which the main menu chooses one.
#pragma once

#include "shell/wm/widget_pane.h"

enum PanelPage { PagePrimitives, PageMaterials, PageObjectTools, PageConstruction, PageRender };

// The widgets of each page that are read or changed later. Each page's file builds it and has its callbacks.

struct PrimitivesPage {
    PTK_Container Box{.DY = 25}, Inner{.DX = 25, .DY = 5, .Parent = &Box};
    std::array<PTK_Button*, PrimitiveCount> Buttons;

    explicit PrimitivesPage(PTK_Window& window);
};

struct MaterialsPage {
    PTK_Container Box, Row{.DX = 85, .DY = 10};
    PTK_Label *Preview, *Swatch;
    std::array<PTK_Slider_Horz*, 3> Channels;
    PTK_Group DiffOrSpec;
    PTK_Button *Diff, *Real;
    PTK_TextInput* Name;

    MaterialsPage(PTK_Window& window, MaterialList& materials);
    /// The colour of a material that the sliders are switched to.
    Rgb& Edited(MaterialList& materials, int id) const {
        return Diff->Active ? materials.Diff(id) : materials.Spec(id);
    }
    Rgb SliderColor() const;
    void SetSliders(Rgb color);
    /// Gives the swatch and the knobs the colour of the sliders.
    void Tint();
    /// Traces a sphere of the current material.
    void RenderPreview(MaterialList& materials);
};

struct ObjectToolsPage {
    PTK_Container Box, VDegree{.Parent = &Box};
    PTK_Button *Axes, *Normals;
    PTK_Slider_Horz *Weight, *NormalLength;
    std::array<PTK_Slider_Horz*, 2> Degrees;  ///< By Direction.
    std::array<PTK_Button*, 3> Mirrors;       ///< By Axis.

    explicit ObjectToolsPage(PTK_Window& window);
    void ShowDegrees(const Object_Manager& scene);
};

struct ConstructionPage {
    PTK_Container Box{.DY = 25}, Inner{.DX = 25, .DY = 5, .Parent = &Box};

    explicit ConstructionPage(PTK_Window& window);
};

struct RenderPage {
    PTK_Container Box;
    PTK_Group SampleCounts, ThreadCounts;
    std::array<PTK_Button*, 4> Samples;
    std::array<PTK_Button*, PRT_RayTracer::MaxThreads> Threads;
    PTK_Slider_Horz *PacketSize, *PacketTime, *Size;

    explicit RenderPage(PTK_Window& window);
};

class PWM_MainPanel final : public WithAccess<PWM_MainPanel> {
public:
    PanelPage Page = PagePrimitives;
    PrimitivesPage Primitives{Window};
    MaterialsPage Materials{Window, Wm.Materials};
    ObjectToolsPage ObjectTools{Window};
    ConstructionPage Construction{Window};
    RenderPage Render{Window};

    PWM_MainPanel(PWM& wm, const Attachments& edges);

    /// Also fills the widgets from the current object and its material.
    void Refresh() override;
    void Reshape() override;
    /// Turns to a PanelPage.
    void Misc(int page) override;

private:
    void ShowPage();
};
