// A fresh application for every test, which must leave it tidy.
#pragma once

#include "shell/panes/main_panel.h"
#include "tests/platform/screen/screen.h"
#include "tests/shell/desk/desk.h"
#include "tests/support/geometry.h"

class ShellTest : public testing::Test, public Desk {
protected:
    // Places in the default layout. The view's centre shows the origin.
    static constexpr Spot ViewCenter{360, 191}, InView{200, 150}, InMainPanel{650, 500},
        InControlPanel{600, 10};
    static constexpr int UpperBar = 27, LowerBar = 380;

    void TearDown() override {
        EXPECT_TRUE(Wm.PanesTile());
        EXPECT_EQ(Screenshot().Count(Garbage), 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    /// Makes a primitive the current object, as its button does, and draws it.
    int Add(PrimitiveCode code, Point3d at = {}) {
        Scene.DeactivateAllo();
        Scene.CurrentID = Scene.CreatePrimitive(code);
        Scene.UpdateCOR(Scene.CurrentID, at.x, at.y, at.z);
        Wm.RefreshAll();
        Wm.Update();
        return Scene.CurrentID;
    }

    void KeyAt(Spot at, SDLKey key, int modifiers = KMOD_NONE) {
        Move(at);
        Key(key, modifiers);
    }

    /// Clicks a bar, coming from a pane.
    void ClickBar(Spot from, Spot bar, int button) {
        Move(from);
        Click(bar, button);
    }

    std::string Text(std::string_view prefix, int which = 0) const {
        return dynamic_cast<PTK_TextInput&>(*Find(prefix, which).Widget).Text;
    }
    std::vector<Point3d> Shape(int id) {
        Scene.ReCalcMarked();
        return {Scene.WCTssPts(id).begin(), Scene.WCTssPts(id).end()};
    }
    int PopupCount() const { return Panes(PanePopup).size(); }
    GridSize Counts(int id) const { return {Scene.Length(id, DirU), Scene.Length(id, DirV)}; }
    GridSize Orders(int id) const { return {Scene.Order(id, DirU), Scene.Order(id, DirV)}; }
};

inline std::ostream& operator<<(std::ostream& out, const Rect& box) {
    return out << box.W << " x " << box.H << " at " << box.X << ", " << box.Y;
}
