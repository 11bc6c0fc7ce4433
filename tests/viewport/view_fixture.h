// A 3-D view that doesn't start at the window's corner, with a scene, a keyboard and a mouse.
#pragma once

#include <gmock/gmock.h>

#include <numbers>

#include "platform/gl_state.h"
#include "platform/retained_frame.h"
#include "tests/platform/screen/screen.h"
#include "tests/support/geometry.h"
#include "tests/support/keyboard.h"
#include "viewport/model_view.h"

struct Pixel {
    int X, Y;
};

class ViewFixture : public testing::Test {
protected:
    static constexpr int WindowWidth = 560, WindowHeight = 470;
    static constexpr ViewportRect Area{70, 45, 480, 400};
    static constexpr int PixelsPerUnit = 20;
    static constexpr Pixel Middle{Area.W / 2, Area.H / 2};
    static constexpr double Exact = 1e-5;

    ViewFixture() {
        OpenGLWindow(WindowWidth, WindowHeight);
        KeyTable::ReleaseAll();
        // At this angle the area is 20 units high at the view centre.
        Scene.FieldOfView = 2 * std::atan(0.5) * 180 / std::numbers::pi;
        Open(View);
    }

    /// As a pane of its own in the first layout, unless the layout is given.
    static void Open(ModelView& view, int layout = 1) {
        static int panes = 0;
        view.Init();
        view.Reshape(Area.W, Area.H);
        view.Viewport = Area;
        view.Identity = {++panes, layout};
        Show(view);
    }

    /// Draws a frame as a pane would, and returns the area as it is on the screen.
    static Picture Show(ModelView& view) {
        RetainedFrame::Restore();
        {
            const ScopedEnable scissor(GL_SCISSOR_TEST);
            glViewport(Area.X, Area.Y, Area.W, Area.H);
            glScissor(Area.X, Area.Y, Area.W, Area.H);
            view.Draw();
        }
        RetainedFrame::Present();
        return Seen();
    }
    static Picture Seen() {
        return Screenshot().Crop(Area.X, WindowHeight - Area.Y - Area.H, Area.W, Area.H);
    }

    /// Where the untouched camera sees a point.
    static Pixel At(Point3d p) {
        const double scale = PixelsPerUnit * 20 / (20 - p.z);
        return {Middle.X + int(std::lround(scale * p.x)), Middle.Y - int(std::lround(scale * p.y))};
    }

    /// A new object, which becomes current.
    int Add(PrimitiveCode code, Point3d position = {}) {
        Scene.CurrentID = Scene.CreatePrimitive(code);
        Scene.COR(Scene.CurrentID, position);
        return Scene.CurrentID;
    }

    std::vector<Point3d> WorldPoints(int id) const {
        std::vector<Point3d> points;
        for (int i = 0; i < Scene.Length(id, DirU) * Scene.Length(id, DirV); ++i)
            points.push_back({Scene.CP(id, i, AxisX), Scene.CP(id, i, AxisY), Scene.CP(id, i, AxisZ)});
        return points;
    }

    /// Turns vertex editing on, with these points of the current object selected.
    void Edit(const std::vector<int>& indexes) {
        Scene.Mode(ModeEdit, true);
        Scene.DeactivateAllv(Scene.CurrentID);
        for (int i : indexes) Scene.UpdateACT(Scene.CurrentID, i + 1, true);
    }

    /// With the pointer where it was last.
    ResponseFlags Type(SDLKey key, int modifiers = KMOD_NONE) {
        PressKey(key, modifiers);
        const ResponseFlags reply = View.Key(Pointer.X, Pointer.Y);
        KeyTable::ReleaseAll();
        return reply;
    }
    /// With the pointer at `at`, where its last motion may not have reached the view.
    ResponseFlags TypeAt(Pixel at, SDLKey key, int modifiers = KMOD_NONE) {
        Pointer = at;
        return Type(key, modifiers);
    }

    void Move(std::initializer_list<Pixel> path) {
        for (Pixel p : path) View.Passive((Pointer = p).X, p.Y);
    }
    void Press(int button, Pixel p) { View.Mouse(button, SDL_PRESSED, (Pointer = p).X, p.Y); }
    void Release(int button, Pixel p) { View.Mouse(button, SDL_RELEASED, (Pointer = p).X, p.Y); }
    void Click(int button, Pixel p) {
        Press(button, p);
        Release(button, p);
    }
    void Drag(int button, Pixel from, Pixel to) {
        Press(button, from);
        for (Pixel p : {from, Pixel{(from.X + to.X) / 2, (from.Y + to.Y) / 2}, to}) View.Motion(p.X, p.Y);
        Release(button, to);
    }
    void PanDrag(Pixel from, Pixel to) {
        PressKey(SDLK_LSHIFT);
        Drag(SDL_BUTTON_MIDDLE, from, to);
        ReleaseKey();
    }

    MaterialList Materials;
    Object_Manager Scene{&Materials};
    ModelView View{&Scene};
    Pixel Pointer{0, 0};  ///< In the area.
};
