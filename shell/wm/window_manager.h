// The tiling window manager: it divides the one window into panes, routes input to them and redraws them.
//
// It knows panes only as PWM_Base. Making them, and the keys that do so, is left to the application.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/scene/object_manager.h"
#include "raytracer/ray_tracer.h"
#include "shell/wm/pane_list.h"

enum MenuType : char {
    MenuQuit = 0,
    MenuExtrude = 2,
    MenuDelete = 3,
    MenuMaterials = 5,
    MenuNumerics = 6,
    MenuClearScene = 7,
    MenuLoft = 8,
    MenuBlend = 9,
    MenuRebuild = 10,
    MenuRender = 11,
};

class PWM {
public:
    MaterialList Materials;
    Object_Manager Scene{&Materials};
    const std::unique_ptr<PRT_RayTracer> Tracer;
    PWM_List List;        ///< After the models, so that the panes go before them.
    std::string WorkDir;  ///< Holds the font, and is where the file manager starts.
    /// The drafts of the panes that went without discarding them, each for the next pane of its kind.
    std::multimap<PaneType, PaneDraft> Drafts;

    int ScreenW = 0, ScreenH = 0;
    int Layouts = 0;  ///< How many times the panes have been placed by their attachments.
    /// Where the pointer was at the last key or button event. Popups open there, and a pane gets a key with
    /// it. A key is routed by where the pointer last moved with no button held, which a drag leaves behind.
    int PointerX = 0, PointerY = 0;
    int HoverID = 0;   ///< The pane or bar under the pointer.
    int LastPane = 0;  ///< The last pane that the pointer entered, bars aside.
    int CaptureID = 0;
    bool Captured = false;  ///< All input goes to pane CaptureID.
    bool Overlay = false;   ///< Nothing is redrawn, because that pane is drawing straight onto the screen.

    virtual ~PWM() = default;

    // Input, in window coordinates (input.cpp).

    /// The key is in KeyTable::KS.
    void Key(int x, int y, bool pressed);
    void Mouse(int button, int state, int x, int y);
    void Motion(int x, int y);
    void PassiveMotion(int x, int y);
    void ProcessResponse(ResponseFlags flags, int id);
    /// The pane that has captured input, or else the one at (x, y).
    PWM_Base* Receiver(int x, int y) const;
    /// A motion is being held back, for the next Update.
    bool Lagging() const { return HeldBack.has_value(); }
    /// Hands that motion over now.
    void CatchUp();
    /// Ends whatever is drawing straight onto the screen, so that the picture can be redrawn.
    void EndOverlay();

    // Drawing, and the coming and going of panes (window_manager.cpp).

    /// Draws the panes that are due, if there are any.
    void Update();
    /// Draws all of each pane that a popup hides, for a background to the popup.
    void DrawBeneath();
    /// The window was uncovered or activated.
    void Visibility() { RefreshAll(); }
    void RefreshAll();
    void RefreshType(PaneType type);
    /// Redraws without reloading.
    void UpdateType(PaneType type);
    void VisibilityAll(bool visible);
    bool PopupOpen() const { return List.Find(std::mem_fn(&PWM_Base::Exclusive)); }
    /// Deletes the panes that are marked for it. True if there were any.
    bool SelfDestructCheck();

    /// Hands over the oldest draft that a pane of this kind left, typed over `typedOver`. Those typed over
    /// something that has been replaced since go on the way.
    std::optional<PaneDraft> TakeDraft(PaneType type, int typedOver = 0);

    template <class Pane>
    PWM_Base& Add(const auto&... arguments) {
        return List.Push(std::make_unique<Pane>(*this, arguments...));
    }

    // The layout (layout.cpp).

    /// Starts again from the default layout at a new size.
    void Reshape(int width, int height);
    /// The bar that an attachment names, or the edge of the screen as a rectangle with no thickness.
    Rect Outline(int attachment) const;
    /// Where a pane's side lies when it holds on to `attachment`.
    int GetAttribute(int attachment, Side side) const;
    /// Places every pane by its attachments; with `check`, after deleting those that are marked.
    void CalcWinGeom(bool check);
    /// The panes and bars that aren't marked cover the window exactly once, and hold on only to each other.
    bool PanesTile() const;
    /// Applies a change to the placements of the panes, and takes it back unless they still tile.
    bool TryLayout(const std::function<void()>& change);
    /// Puts another kind of pane in place of the one at (x, y), until that substitute is closed.
    void Substitute(int x, int y, PaneType type);

    // What the application provides.

    virtual void DefaultLayout() = 0;
    virtual PWM_Base& CreateNWindow(PaneType type, const Attachments& edges) = 0;
    /// Opens a popup at the pointer, unless one is open or this one would have nothing to act on.
    virtual void CreateMenu(MenuType type) = 0;
    virtual void Quit() = 0;

protected:
    explicit PWM(std::unique_ptr<PRT_RayTracer> tracer) : Tracer(std::move(tracer)) {}

    /// True if the key is one of the application's own, which no pane gets. It acts only if `act`.
    virtual bool GlobalKey(int x, int y, bool act) = 0;
    void RemoveAllPanes();

private:
    struct PointerMotion {
        int PaneID, X, Y;
        bool Dragging;
    };

    PWM_Base* PaneAt(int x, int y) const;
    /// Whether the key in KeyTable::KS, held down at (x, y), acts again at each repeat.
    bool ActsAgain(int x, int y) const;
    /// Hands a motion to its pane at once if `now`, and otherwise keeps it in place of the one before.
    void Offer(const PointerMotion& motion, bool now);
    void Hover(PWM_Base& pane);
    /// Has each pane whose content has been replaced elsewhere since it was loaded show what is there now, so
    /// that the next event in it acts on that.
    void ReloadOutdated();
    /// Deletes a pane, and keeps its draft unless it was discarded.
    void Delete(const PWM_Base& pane);
    void EndCapture();
    void RemoveSubstitute(const PWM_Base& substitute);

    bool PictureIsStale = false;  ///< The last frame shows a pane that is gone.
    std::set<int> Unheard;        ///< The buttons held down whose presses reached no pane.
    std::optional<PointerMotion> HeldBack;
};
