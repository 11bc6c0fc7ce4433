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
    PTK_Label* NameMessage;                       ///< Says when the name field is full.
    std::optional<std::array<Rgb, 2>> Previewed;  ///< Diffuse and specular.

    explicit MaterialsPage(PTK_Window& window);
    /// The one material that the page shows and changes: the current object's, or else the one chosen last.
    static int Shown(const PWM& wm);
    void Show(PWM& wm);
    /// The colour of a material that the sliders are switched to.
    Rgb& Edited(MaterialList& materials, int id) const {
        return Diff->Active ? materials.Diff(id) : materials.Spec(id);
    }
    /// Says whether the field has refused more of a name than it holds.
    void ShowOverflow();
    Rgb SliderColor() const;
    /// Gives the swatch and the knobs the colour of the sliders.
    void Tint();
    /// Traces a sphere in these colours, unless the preview has them already.
    void RenderPreview(Rgb diffuse, Rgb specular);
};

struct ObjectToolsPage {
    PTK_Container Box, VDegree{.Parent = &Box};
    PTK_Button *Axes, *Normals;
    PTK_Slider_Horz *Weight, *NormalLength;
    std::array<PTK_Slider_Horz*, 2> Degrees;  ///< By Direction.
    std::array<PTK_Button*, 3> Mirrors;       ///< By Axis.

    /// The normals start as the scene shows them.
    ObjectToolsPage(PTK_Window& window, const Object_Manager& scene);
    void Show(const Object_Manager& scene);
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
    /// Has the widgets show the settings that the next render uses, which are the tracer's.
    void Show(const PRT_RayTracer& tracer);
};

class PWM_MainPanel final : public WithAccess<PWM_MainPanel> {
public:
    PanelPage Page = PagePrimitives;
    PrimitivesPage Primitives{Window};
    MaterialsPage Materials{Window};
    ObjectToolsPage ObjectTools{Window, Wm.Scene};
    ConstructionPage Construction{Window};
    RenderPage Render{Window};

    PWM_MainPanel(PWM& wm, const Attachments& edges);

    /// Also fills the widgets from the current object and its material.
    void Refresh() override;
    void Reshape() override;
    ResponseFlags Key(int x, int y) override;
    ResponseFlags Mouse(int button, int state, int x, int y) override;
    /// Turns to a PanelPage.
    void Misc(int page) override;

private:
    void ShowPage();
};
